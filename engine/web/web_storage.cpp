/*
 * Keeps one folder of Emscripten's in-memory file system in step with IndexedDB. Mount binds the
 * folder and reads the stored files into it; the answer comes later through
 * tuvrel_storage_mounted. After that, SaveIfChanged compares the watched file with what it read
 * last time and starts a copy when they differ. A failed copy comes back through
 * tuvrel_storage_saved to the reporter of the storage that asked last.
 */
#include "engine/web/web_storage.h"

#include <cstdio>
#include <memory>

#include <emscripten.h>

namespace engine::web {

namespace {

std::function<void(bool)>* pending_mount = nullptr;
// The storage that hears how its copies went (one folder is kept).
const WebStorage* saving = nullptr;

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
    if (error) {
      var text = String(error && error.message ? error.message : error);
      var size = lengthBytesUTF8(text) + 1;
      var copy = _malloc(size);
      stringToUTF8(text, copy, size);
      _tuvrel_storage_saved(0, copy);
      // Saved gets its own std::string made from this text before the call returns, so the buffer
      // can go at once.
      _free(copy);
    }
    if (state.again) {
      state.again = false;
      // A sync takes the folder as it stands, so several changes made meanwhile need just one more
      // run. The busy flag stays set through it.
      FS.syncfs(false, done);
      return;
    }
    state.busy = false;
  });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tuvrel_storage_mounted(int ok) {
  // Taken out of the global before it runs, so `done` may call Mount again without being deleted
  // while it runs.
  std::unique_ptr<std::function<void(bool)>> done(pending_mount);
  pending_mount = nullptr;
  if (done && *done) (*done)(ok != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void tuvrel_storage_saved(int ok, const char* error) {
  if (saving != nullptr) saving->Saved(ok != 0, error != nullptr ? error : "");
}

WebStorage::~WebStorage() {
  // A copy may still be under way in the browser, and its answer must not reach a destroyed
  // storage.
  if (saving == this) saving = nullptr;
}

void WebStorage::Saved(bool ok, const std::string& error) const {
  if (ok || !reporter_) return;
  reporter_("cannot save the statistics in this browser (" + error + ")");
}

void WebStorage::Mount(const std::filesystem::path& folder, std::function<void(bool)> done) {
  delete pending_mount;
  pending_mount = new std::function<void(bool)>(std::move(done));
  tuvrel_storage_mount(folder.c_str());
}

void WebStorage::SaveIfChanged(const std::filesystem::path& file) {
  std::string contents;
  // A file that cannot be opened reads as empty, so its first appearance after an earlier call
  // counts as a change.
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
  if (first) return;
  saving = this;
  tuvrel_storage_save();
}

}  // namespace engine::web
