/*
 * Plays sound sources through the page's Web Audio while a silent timer keeps the game's own
 * account of them. Each source gets a number, under which the page keeps its playing nodes and a
 * generation count that cancels starts still waiting for a decode. Immediate plays go straight to
 * the page; delayed ones wait in pending_ until Update finds them due. IsPlaying asks only the
 * timer, so the browser's state never reaches the game.
 */
#include "engine/web/web_audio.h"

#include <vector>

#include <emscripten.h>

#include "engine/world.h"

namespace engine::web {

namespace {

// clang-format off
// The page's sound: one AudioContext, the decoded clips by file, and the
// playing nodes of each source. A main play replaces the source's last one.
EM_JS(void, tuvrel_audio_play, (int id, const char* file, float volume, int loop, int one_shot), {
  var audio = globalThis.tuvrelAudio || (globalThis.tuvrelAudio = {
    ctx: null, buffers: new Map(), nodes: new Map(), generation: new Map()
  });
  if (!audio.ctx) {
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return;
    audio.ctx = new Context();
  }
  var path = UTF8ToString(file);
  if (audio.ctx.state !== "running" && !loop) return;
  if (!one_shot) {
    (audio.nodes.get(id) || []).forEach(function(n) { try { n.stop(); } catch (e) {} });
    audio.nodes.set(id, []);
  }
  var generation = (audio.generation.get(id) || 0) + (one_shot ? 0 : 1);
  audio.generation.set(id, generation);
  var buffer = audio.buffers.get(path);
  if (!buffer) {
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return; }
    // Decoding takes the buffer over and detaches it, so it gets a copy of exactly the file's
    // bytes.
    buffer = audio.ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                          bytes.byteOffset + bytes.byteLength));
    // The promise is stored at once so that a second play during decoding shares it; the decoded
    // buffer replaces it below.
    audio.buffers.set(path, buffer);
  }
  Promise.resolve(buffer).then(function(decoded) {
    audio.buffers.set(path, decoded);
    // A main play or a stop raises the count, a one-shot does not. If a play began as 4 and a stop
    // made it 5 during decoding, the clip stays silent.
    if (audio.generation.get(id) !== generation) return;  // stopped or replaced meanwhile
    var node = audio.ctx.createBufferSource();
    node.buffer = decoded;
    node.loop = !!loop;
    var gain = audio.ctx.createGain();
    gain.gain.value = Math.max(0, Math.min(1, volume));
    node.connect(gain).connect(audio.ctx.destination);
    node.start();
    var list = audio.nodes.get(id) || [];
    list.push(node);
    audio.nodes.set(id, list);
    // Finished nodes leave the list, or a source's one-shots would pile up in it.
    node.onended = function() {
      var now = audio.nodes.get(id) || [];
      audio.nodes.set(id, now.filter(function(n) { return n !== node; }));
    };
  }).catch(function() {});
});

// Raising the count also cancels clips still being decoded, which have no node to stop yet.
EM_JS(void, tuvrel_audio_stop, (int id), {
  var audio = globalThis.tuvrelAudio;
  if (!audio) return;
  audio.generation.set(id, (audio.generation.get(id) || 0) + 1);
  (audio.nodes.get(id) || []).forEach(function(n) { try { n.stop(); } catch (e) {} });
  audio.nodes.delete(id);
});
// clang-format on

}  // namespace

WebAudioServer::~WebAudioServer() {
  for (const auto& [source, id] : ids_) tuvrel_audio_stop(id);
}

// A failed search is cached as an empty name too, so it is not repeated. The reference stays good
// when the map grows.
const std::string& WebAudioServer::ClipFile(World& world, const std::string& clip) {
  auto it = files_.find(clip);
  if (it != files_.end()) return it->second;
  std::string file;
  if (!clip.empty()) {
    if (auto found = world.resources().Find(clip, {".wav", ".ogg", ".mp3", ""}))
      file = found->string();
    else
      world.Log("sound not found: \"" + clip + "\"");
  }
  return files_.emplace(clip, file).first->second;
}

// Numbers are not reused, so a new source at a forgotten one's address starts with a fresh number.
int WebAudioServer::IdOf(const SoundSource& source) {
  auto [it, made] = ids_.emplace(&source, next_id_);
  if (made) ++next_id_;
  return it->second;
}

// Clip, volume and loop are read here, so a delayed play uses what the source holds when it falls
// due.
void WebAudioServer::Start(SoundSource& source) {
  const std::string& file = ClipFile(source.world(), source.clip);
  if (!file.empty())
    tuvrel_audio_play(IdOf(source), file.c_str(), source.volume, source.loop ? 1 : 0, 0);
}

void WebAudioServer::Play(SoundSource& source, float delay) {
  // A source plays one clip at a time: a new play restarts it.
  pending_.Remove(source);
  // Needed even with a delay: the old sound would otherwise run on through the wait.
  tuvrel_audio_stop(IdOf(source));
  timer_.Play(source, delay);
  if (delay > 0.0f) {
    pending_.Add(source, source.world().time() + delay);
    return;
  }
  Start(source);
}

void WebAudioServer::PlayOneShot(SoundSource& source, const std::string& clip, float volume) {
  timer_.PlayOneShot(source, clip, volume);
  const std::string& file = ClipFile(source.world(), clip);
  if (!file.empty()) tuvrel_audio_play(IdOf(source), file.c_str(), source.volume * volume, 0, 1);
}

void WebAudioServer::Stop(SoundSource& source) {
  pending_.Remove(source);
  tuvrel_audio_stop(IdOf(source));
  timer_.Stop(source);
}

bool WebAudioServer::IsPlaying(const SoundSource& source) const {
  return timer_.IsPlaying(source);
}

// The maps are keyed by address, so this must run before the source's memory is reused. The direct
// lookup avoids making a number for a source that never had one.
void WebAudioServer::Forget(const SoundSource& source) {
  pending_.Remove(source);
  if (auto it = ids_.find(&source); it != ids_.end()) {
    tuvrel_audio_stop(it->second);
    ids_.erase(it);
  }
  timer_.Forget(source);
}

void WebAudioServer::Update(World& world) {
  const double now = world.time();
  // The timer was told of these plays, delay included, in Play; only the sound is still to start.
  for (SoundSource* source : pending_.TakeDue(now)) Start(*source);
  timer_.Update(world);
}

}  // namespace engine::web
