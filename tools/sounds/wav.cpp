/*
 * Converts clips between float samples and 16-bit mono WAV files. Writing builds the full file
 * image in memory, header first and then the scaled samples, and stores it in one go. Reading
 * loads the file, lets the engine's layout parser find the sample data, rejects other formats and
 * scales back by the same factor of 32767.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/wav_file.h"

namespace tuvrel::sounds {

namespace {

// Low byte first, as WAV requires, whatever the machine's own order: 0x1234 goes out as 34 12.
// Bits above the low 16 are dropped.
void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Assembles a little-endian number from its last byte down. There is no bounds check, so at +
// bytes must lie within b. The cast to an unsigned byte keeps values from 0x80 up from spreading
// their sign over the result.
std::uint32_t Get(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::optional<Clip> Fail(std::string* error, const std::filesystem::path& file,
                         const std::string& why) {
  if (error) *error = "\"" + file.string() + "\": " + why;
  return std::nullopt;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Clip& clip, std::string* error) {
  const auto count = static_cast<std::uint32_t>(clip.samples.size());
  const auto rate = static_cast<std::uint32_t>(clip.sample_rate);
  std::string out;
  out.reserve(44 + 2 * count);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: three samples give 36 + 6 = 42 here, 6 in the
  // data chunk and a file of 50 bytes.
  Put32(out, 36 + 2 * count);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, 2 * count);
  for (float s : clip.samples) {
    // Clamping comes first so that the product fits 16 bits: 2.0 becomes 32767, 0.5 becomes 16384
    // and -1.0 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff);
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  stream.close();
  if (!stream) {
    if (error) *error = "cannot write \"" + file.string() + "\"";
    return false;
  }
  return true;
}

std::optional<Clip> ReadWav(const std::filesystem::path& file, std::string* error) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Fail(error, file, "cannot be opened");
  const std::string b((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  std::string fault;
  std::optional<engine::WavLayout> layout = engine::ReadWavLayout(b, &fault);
  if (!layout) return Fail(error, file, fault);
  if (layout->format != 1 || layout->bits_per_sample != 16)
    return Fail(error, file,
                "format " + std::to_string(layout->format) + " with " +
                    std::to_string(layout->bits_per_sample) + " bits; 16-bit PCM expected");
  if (layout->channels != 1)
    return Fail(error, file, std::to_string(layout->channels) + " channels; mono expected");
  Clip clip;
  clip.sample_rate = layout->sample_rate;
  // Two bytes per sample; an odd trailing byte is ignored.
  clip.samples.resize(layout->data_size / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const auto v = static_cast<std::int16_t>(Get(b, layout->data_offset + 2 * i, 2));
    clip.samples[i] = static_cast<float>(v) / 32767.0f;
  }
  return clip;
}

}  // namespace tuvrel::sounds
