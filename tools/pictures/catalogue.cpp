/*
 * Builds the whole list of pictures by passing one list through each family in turn; the order of
 * these calls is the pictures' order.
 */
#include "catalogue.h"

namespace tuvrel::pictures {

Catalogue AllPictures() {
  Catalogue pictures;
  AddMenuFramePictures(pictures);
  AddMenuSettingPictures(pictures);
  AddSummaryIconPictures(pictures);
  AddRoomPictures(pictures);
  AddHintCardPictures(pictures);
  AddAnswerPanelPictures(pictures);
  AddAnswerStepPictures(pictures);
  AddSaucerPictures(pictures);
  AddAppIconPictures(pictures);
  return pictures;
}

}  // namespace tuvrel::pictures
