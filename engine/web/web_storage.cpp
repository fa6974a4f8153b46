#include "engine/web/web_storage.h"

#include <cstdio>
#include <memory>

#include <emscripten.h>

namespace engine::web {

namespace {

std::function<void(bool)>* pending_mount = nullptr;

// clang-format off
EM_JS(void, tuvrel_storage_mount, (const char* folder), {
  var path = UTF8ToString(folder);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    console.error("tuvrel: cannot keep statistics in this browser: " + e);
    _tuvrel_storage_mounted(0);
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) console.error("tuvrel: cannot read the statistics kept by this browser: " + error);
    _tuvrel_storage_mounted(error ? 0 : 1);
  });
});

// One sync at a time: a change made while one runs is saved after it.
EM_JS(void, tuvrel_storage_save, (), {
  var state = globalThis.tuvrelSave || (globalThis.tuvrelSave = { busy: false, again: false });
  if (state.busy) { state.again = true; return; }
  state.busy = true;
  FS.syncfs(false, function done(error) {
    if (error) console.error("tuvrel: cannot save the statistics in this browser: " + error);
    if (state.again) {
      state.again = false;
      FS.syncfs(false, done);
      return;
    }
    state.busy = false;
  });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tuvrel_storage_mounted(int ok) {
  std::unique_ptr<std::function<void(bool)>> done(pending_mount);
  pending_mount = nullptr;
  if (done && *done) (*done)(ok != 0);
}

void WebStorage::Mount(const std::filesystem::path& folder, std::function<void(bool)> done) {
  delete pending_mount;
  pending_mount = new std::function<void(bool)>(std::move(done));
  tuvrel_storage_mount(folder.c_str());
}

void WebStorage::SaveIfChanged(const std::filesystem::path& file) {
  std::string contents;
  if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), in)) > 0) contents.append(buffer, n);
    std::fclose(in);
  }
  if (known_ && contents == last_) return;
  const bool first = !known_;
  known_ = true;
  last_ = std::move(contents);
  if (!first) tuvrel_storage_save();
}

}  // namespace engine::web
