/*
 * Renders catalogue pictures to PNG files and clears out PNG files the catalogue does not list.
 * Both functions form a file name as the output folder, the picture's path and ".png", and must
 * keep doing so alike, or removal would delete files just written. Problems come back as text,
 * with an empty string for success.
 */
#include "writer.h"

#include <set>
#include <system_error>
#include <vector>

namespace tuvrel::pictures {

std::string WritePicture(const Picture& picture, const std::filesystem::path& out_dir) {
  const std::filesystem::path file = out_dir / (picture.path + ".png");
  // Checked before any folder is made, so a bad size leaves nothing on disk.
  if (picture.width <= 0 || picture.height <= 0)
    return picture.path + ": size " + std::to_string(picture.width) + "x" +
           std::to_string(picture.height) + " is not a picture size";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return file.parent_path().string() + ": cannot make the folder: " + error.message();

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  picture.draw(cr);
  std::string problem;
  // A cairo context keeps its first error and ignores later drawing, so one check here covers the
  // surface's creation and the whole drawing. The message is stored, not returned, so that the
  // surface is still released below.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    problem = picture.path + ": drawing failed: " + cairo_status_to_string(cairo_status(cr));
  cairo_destroy(cr);
  if (problem.empty()) {
    const cairo_status_t written = cairo_surface_write_to_png(surface, file.c_str());
    if (written != CAIRO_STATUS_SUCCESS)
      problem = file.string() + ": cannot write: " + cairo_status_to_string(written);
  }
  cairo_surface_destroy(surface);
  return problem;
}

std::string RemoveOtherPictures(const Catalogue& pictures, const std::filesystem::path& out_dir) {
  namespace fs = std::filesystem;
  const fs::path root = out_dir / "Pictures";
  std::error_code error;
  if (!fs::is_directory(root, error)) return "";
  std::set<fs::path> known;
  // Normalised on both sides of the comparison, so that spellings such as "a/./b.png" and
  // "a/b.png" match.
  for (const Picture& p : pictures) known.insert((out_dir / (p.path + ".png")).lexically_normal());
  // Collected first and removed later, so the walk does not run over a folder that is changing. A
  // failed walk returns before anything is removed.
  std::vector<fs::path> others;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".png" &&
        known.count(it->path().lexically_normal()) == 0)
      others.push_back(it->path());
  }
  if (error) return root.string() + ": cannot be read: " + error.message();
  for (const fs::path& file : others) {
    fs::remove(file, error);
    if (error) return file.string() + ": cannot be removed: " + error.message();
  }
  return "";
}

}  // namespace tuvrel::pictures
