/*
 * Checks that a headset viewer's settings are read alike from raw record bytes and from the link
 * that carries them, and that damaged input gives an error text instead of a profile. One
 * hand-made record serves nearly everything: kLink holds the same bytes as kRecord, and
 * ExpectTheKnownViewer compares the result of either route. The refusal test cuts and splices
 * kRecord at fixed byte offsets, so a change to its layout must be carried into those offsets as
 * well as into kLink. The last test tries the base64 and query helpers alone.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/viewer/viewer_link.h"

namespace {

using engine::viewer::DecodeBase64Url;
using engine::viewer::ProfileFromLink;
using engine::viewer::ProfileFromRecord;
using engine::viewer::QueryValue;
using engine::viewer::VerticalAlignment;
using Bytes = std::vector<std::uint8_t>;

// A viewer's record put together by hand, field by field:
//   0a 04 "Acme"            field 1, text
//   12 06 "Fold 2"          field 2, text
//   1d 77 be 1f 3d          field 3, float 0.039
//   25 6f 12 83 3d          field 4, float 0.064
//   2a 10 <50 45 55 60>     field 5, four packed floats
//   35 29 5c 0f 3d          field 6, float 0.035
//   3a 08 <0.34 0.55>       field 7, two packed floats
//   50 00                   field 10, a number the game does not use
//   58 01                   field 11, alignment: centre
//   60 02                   field 12, a number the game does not use
const Bytes kRecord = {0x0a, 0x04, 0x41, 0x63, 0x6d, 0x65, 0x12, 0x06, 0x46, 0x6f, 0x6c, 0x64, 0x20,
                       0x32, 0x1d, 0x77, 0xbe, 0x1f, 0x3d, 0x25, 0x6f, 0x12, 0x83, 0x3d, 0x2a, 0x10,
                       0x00, 0x00, 0x48, 0x42, 0x00, 0x00, 0x34, 0x42, 0x00, 0x00, 0x5c, 0x42, 0x00,
                       0x00, 0x70, 0x42, 0x35, 0x29, 0x5c, 0x0f, 0x3d, 0x3a, 0x08, 0x7b, 0x14, 0xae,
                       0x3e, 0xcd, 0xcc, 0x0c, 0x3f, 0x50, 0x00, 0x58, 0x01, 0x60, 0x02};
// The same record in URL-safe base64, as a viewer's QR code carries it.
const std::string kLink =
    "https://viewer.example/cfg?p="
    "CgRBY21lEgZGb2xkIDIdd74fPSVvEoM9KhAAAEhCAAA0QgAAXEIAAHBCNSlcDz06CHsUrj7NzAw_UABYAWAC";

// The ASSERT leaves only this helper, not the calling test, but it keeps the dereference below
// from running on a missing profile.
void ExpectTheKnownViewer(const engine::viewer::LinkResult& result) {
  ASSERT_TRUE(result.profile) << result.error;
  const auto& p = *result.profile;
  // Fields 1 and 2 are joined with one space: "Acme" and "Fold 2".
  EXPECT_EQ(p.name, "Acme Fold 2");
  // Exact comparison works here because the record stores the bits of the float itself, with no
  // rounding through decimal text.
  EXPECT_EQ(p.screen_to_lens_distance, 0.039f);
  EXPECT_EQ(p.inter_lens_distance, 0.064f);
  EXPECT_EQ(p.tray_to_lens_distance, 0.035f);
  EXPECT_EQ(p.field_of_view, (std::array<float, 4>{50.0f, 45.0f, 55.0f, 60.0f}));
  EXPECT_EQ(p.distortion, (std::vector<float>{0.34f, 0.55f}));
  EXPECT_EQ(p.vertical_alignment, VerticalAlignment::Centre);
}

TEST(ViewerLinkTest, ReadsAKnownRecordFromTheLinkAndFromItsBytes) {
  ExpectTheKnownViewer(ProfileFromRecord(kRecord));
  ExpectTheKnownViewer(ProfileFromLink(kLink));
  // Pasted with spaces around, with more in its query, padded with an
  // escaped '=', or in the standard base64 alphabet.
  ExpectTheKnownViewer(ProfileFromLink("  " + kLink + "\n"));
  std::string padded = kLink;
  // The offset plus 1 lands just behind the '?', so the query becomes "?x=1&p=..." and the record
  // is no longer its first key.
  padded.insert(padded.find("?p=") + 1, "x=1&");
  // The 63 bytes fill 84 base64 letters exactly, so this '=' is surplus and must still be accepted
  // once its escape is decoded.
  ExpectTheKnownViewer(ProfileFromLink(padded + "%3D"));
  std::string standard = kLink;
  // The two alphabets differ only in the letters for 62 and 63; '_' and '/' both stand for 63.
  standard[standard.find('_')] = '/';
  ExpectTheKnownViewer(ProfileFromLink(standard));
}

TEST(ViewerLinkTest, ListsMayComeOneFloatAFieldAndTheOrderIsFree) {
  // Builds one float field: the tag holds the field number above the three bits of the kind, 5 for
  // four fixed bytes, so field 7 gives 7 * 8 + 5 = 0x3d. The memcpy takes the float in the
  // machine's own byte order, which matches the record only on a little-endian machine.
  auto f = [](int field, float v) {
    Bytes b{static_cast<std::uint8_t>(field << 3 | 5), 0, 0, 0, 0};
    std::memcpy(&b[1], &v, 4);
    return b;
  };
  Bytes record;
  // Field 5 comes four times with others in between; its values must be gathered in the order they
  // arrive, wherever the other fields stand.
  for (const Bytes& part : {f(7, 0.2f), f(5, 40.0f), f(5, 41.0f), f(4, 0.06f), f(5, 42.0f),
                            f(5, 43.0f), f(3, 0.04f), f(6, 0.03f)})
    record.insert(record.end(), part.begin(), part.end());
  const auto result = ProfileFromRecord(record);
  ASSERT_TRUE(result.profile) << result.error;
  EXPECT_EQ(result.profile->field_of_view, (std::array<float, 4>{40.0f, 41.0f, 42.0f, 43.0f}));
  EXPECT_EQ(result.profile->distortion, std::vector<float>{0.2f});
  // Fields 11, 1 and 2 were left out, so the alignment and the name show their fallbacks.
  EXPECT_EQ(result.profile->vertical_alignment, VerticalAlignment::Bottom);
  EXPECT_EQ(result.profile->name, "own viewer");
}

// Every fault is refused with a message that says what is wrong.
TEST(ViewerLinkTest, RefusesBadLinksAndRecordsSayingWhy) {
  // Copies kRecord with `cut` bytes at offset `at` replaced by `replace`. With cut 0 it only
  // inserts, and at 63, the record's length, it appends. For example with(14, {0x18, 0x01}, 5)
  // swaps the five bytes of field 3 for a two-byte whole number under the same field number. at +
  // cut must not pass 63.
  auto with = [](std::size_t at, std::initializer_list<std::uint8_t> replace, std::size_t cut = 0) {
    Bytes b(kRecord.begin(), kRecord.begin() + static_cast<long>(at));
    b.insert(b.end(), replace);
    b.insert(b.end(), kRecord.begin() + static_cast<long>(at + cut), kRecord.end());
    return b;
  };
  struct Case {
    const char* what;
    Bytes record;
    // A part of the message, not all of it, so the wording around it may change.
    const char* says;
  } records[] = {
      {"empty", {}, "empty"},
      {"cut inside a float", Bytes(kRecord.begin(), kRecord.begin() + 17), "field 3"},
      {"a text longer than the record", with(0, {0x0a, 0x7f}, 2), "breaks off"},
      {"field 3 as a number", with(14, {0x18, 0x01}, 5), "wrong kind"},
      {"field 4 missing", with(19, {}, 5), "field 4 (the distance between the lenses) is missing"},
      {"three angles",
       with(24, {0x2a, 0x0c, 0, 0, 0x48, 0x42, 0, 0, 0x34, 0x42, 0, 0, 0x5c, 0x42}, 18),
       "3 angles"},
      {"packed floats of odd length", with(24, {0x2a, 0x03, 1, 2, 3}, 18), "not whole floats"},
      {"alignment 7", with(59, {0x58, 0x07}, 2), "0, 1 or 2"},
      {"a group", with(57, {0x53}, 2), "kind of value (3)"},
      {"field 0", with(0, {0x00, 0x00}), "field 0"},
      {"a number that never ends", with(63, {0x50, 0xff, 0xff}), "breaks off"},
      {"no lenses apart", with(19, {0x25, 0, 0, 0, 0}, 5), "distance between the lenses is 0"},
      {"a field of view of 95 degrees", with(26, {0, 0, 0xbe, 0x42}, 4), "95 degrees"},
  };
  for (const Case& c : records) {
    SCOPED_TRACE(c.what);
    const auto result = ProfileFromRecord(c.record);
    EXPECT_FALSE(result.profile);
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }

  // The link without a query must be answered with a word about the network, while plain text is
  // told that it has no record. "CgRBY" has five letters: four make three bytes, and the fifth
  // brings 6 bits, too few for a byte.
  struct LinkCase {
    const char* what;
    std::string link;
    const char* says;
  } links[] = {
      {"a short link", "https://short.example/AbC12", "network"},
      {"no query at all", "viewer", "no viewer record"},
      {"not base64", "https://viewer.example/cfg?p=Cg*R", "not URL-safe base64"},
      {"a length base64 cannot have", "https://viewer.example/cfg?p=CgRBY", "not URL-safe base64"},
      {"far too long", "https://viewer.example/cfg?p=" + std::string(5000, 'A'), "at most 4096"},
  };
  for (const LinkCase& c : links) {
    SCOPED_TRACE(c.what);
    const auto result = ProfileFromLink(c.link);
    EXPECT_FALSE(result.profile);
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
}

TEST(ViewerLinkTest, NamesShowOnlyPrintableLetters) {
  Bytes record = kRecord;
  // Offsets 2 and 3 are the 'A' and 'c' of "Acme", behind the tag and the length. Each bad byte
  // becomes one '?', so the rest of the name keeps its place.
  record[2] = 0x07;  // a bell in the maker's name
  record[3] = 0xc3;  // and a byte of another script
  const auto result = ProfileFromRecord(record);
  ASSERT_TRUE(result.profile) << result.error;
  EXPECT_EQ(result.profile->name, "??me Fold 2");
}

TEST(ViewerLinkTest, Base64AndQueries) {
  EXPECT_EQ(DecodeBase64Url("TWFu"), (Bytes{'M', 'a', 'n'}));
  // Two letters carry 12 bits: one whole byte and four bits left over, which are dropped. The
  // padding may be there or not.
  EXPECT_EQ(DecodeBase64Url("TWE"), (Bytes{'M', 'a'}));
  EXPECT_EQ(DecodeBase64Url("TWE="), (Bytes{'M', 'a'}));
  EXPECT_EQ(DecodeBase64Url(""), Bytes{});
  EXPECT_FALSE(DecodeBase64Url("T"));
  // Space inside the text is refused, although space around a whole link is accepted.
  EXPECT_FALSE(DecodeBase64Url("TW E"));

  // Escapes are decoded after the query is split, so "a%26b" stays one value, and a broken escape
  // is kept as written. Keys must match whole: "viewers" does not answer for "viewer". A key
  // without '=' counts as present, unlike a missing one, which gives nullopt.
  struct Case {
    std::string query, key;
    std::optional<std::string> value;
  } cases[] = {
      {"?lang=en&viewer=second-generation", "viewer", "second-generation"},
      {"https://game.example/play?viewer=a%26b&x=1#top", "viewer", "a&b"},
      {"?viewer", "viewer", ""},
      {"?viewers=1", "viewer", std::nullopt},
      {"", "viewer", std::nullopt},
      {"?v=%zz", "v", "%zz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(QueryValue(c.query, c.key), c.value);
  }
}

}  // namespace
