/*
 * Reads a viewer's link into a checked ViewerProfile, or into a sentence that says why it cannot.
 * ProfileFromLink takes the query's "p" value, decodes its base64 to bytes and passes them to
 * ProfileFromRecord, which calls ReadField until the bytes run out. The fields, in the protocol
 * buffers wire format, may come in any order, so they gather in RecordFields, and whether all
 * needed ones came is asked only after the last. The first problem ends the reading, and its
 * message travels back in LinkResult::error.
 */
#include "engine/viewer/viewer_link.h"

#include <cctype>
#include <cstring>

namespace engine::viewer {

namespace {

// The low three bits of a field's key. They tell how far the value reaches, which is what lets
// ReadField step over fields it does not know.
constexpr int kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5;

// A reader of the record's fields that never reads past its end.
class RecordReader {
 public:
  // Only a reference is kept, so the bytes must outlive the reader.
  explicit RecordReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  std::size_t at() const { return at_; }

  bool Varint(std::uint64_t* value) {
    *value = 0;
    // Seven bits a byte, lowest group first, the top bit set while more follow: AC 02 gives 44 +
    // (2 << 7) = 300. A tenth byte that still asks for more fails, as 64 bits are full by then.
    for (int shift = 0; shift < 64; shift += 7) {
      if (AtEnd()) return false;
      const std::uint8_t byte = bytes_[at_++];
      *value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }
  bool Float(float* value) {
    // at_ never passes the size, so this subtraction cannot wrap round; at_ + 4 is not compared
    // because a sum could.
    if (bytes_.size() - at_ < 4) return false;
    // Put together by shifts, the value is read as little-endian whatever the machine's own byte
    // order.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes_[at_]) |
                               static_cast<std::uint32_t>(bytes_[at_ + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes_[at_ + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes_[at_ + 3]) << 24;
    std::memcpy(value, &bits, sizeof(*value));
    at_ += 4;
    return true;
  }
  // A length-delimited field's bytes: [*begin, *begin + *length).
  bool Span(std::size_t* begin, std::size_t* length) {
    std::uint64_t n = 0;
    // The length is compared while still 64 bits wide; cast first, a huge one could shrink to a
    // small one where size_t has 32 bits.
    if (!Varint(&n) || n > bytes_.size() - at_) return false;
    *begin = at_;
    *length = static_cast<std::size_t>(n);
    at_ += *length;
    return true;
  }
  bool Skip(std::size_t n) {
    if (n > bytes_.size() - at_) return false;
    at_ += n;
    return true;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

const char* FieldName(std::uint64_t field) {
  switch (field) {
    case 1:
      return "the maker's name";
    case 2:
      return "the model's name";
    case 3:
      return "the distance from the screen to the lenses";
    case 4:
      return "the distance between the lenses";
    case 5:
      return "the field of view";
    case 6:
      return "the distance from the tray to the lenses";
    case 7:
      return "the distortion coefficients";
    case 11:
      return "the vertical alignment";
    default:
      return "a field";
  }
}

LinkResult Fail(const std::string& why) {
  LinkResult result;
  result.error = "the viewer's record cannot be read: " + why;
  return result;
}

std::string FieldFault(std::uint64_t field, const std::string& what) {
  return "field " + std::to_string(field) + " (" + FieldName(field) + ") " + what;
}

// Text fit to show: printable ASCII kept, everything else (control
// characters, bytes of other scripts) as '?'.
std::string Printable(const std::vector<std::uint8_t>& bytes, std::size_t begin,
                      std::size_t length) {
  std::string text;
  // Each byte outside ASCII becomes its own '?', so a two-byte UTF-8 letter shows as two. The text
  // stops at 64 characters, which bounds what reaches the screen.
  for (std::size_t i = begin; i < begin + length && text.size() < 64; ++i) {
    const std::uint8_t c = bytes[i];
    text += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it stays as it is. The decoded character is not looked at
    // again, so "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeBase64Url(const std::string& text) {
  std::string body = text;
  while (!body.empty() && body.back() == '=') body.pop_back();
  std::vector<std::uint8_t> out;
  std::uint32_t bits = 0;
  int count = 0;
  // Each character adds six bits, and a byte leaves once eight are there: count runs 6, 4, 2, 0
  // over four characters, giving three bytes. Bits already used are shifted out of the top of
  // `bits` harmlessly. Both the URL-safe and the plain alphabet are taken, with or without the
  // closing '='.
  for (char c : body) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    if (c >= '0' && c <= '9') v = c - '0' + 52;
    if (c == '-' || c == '+') v = 62;
    if (c == '_' || c == '/') v = 63;
    if (v < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xff));
    }
  }
  // Four characters carry three bytes; one left over carries none.
  if (body.size() % 4 == 1) return std::nullopt;
  return out;
}

std::optional<std::string> QueryValue(const std::string& query, const std::string& key) {
  std::string q = query;
  if (const auto mark = q.find('?'); mark != std::string::npos) q = q.substr(mark + 1);
  if (const auto hash = q.find('#'); hash != std::string::npos) q = q.substr(0, hash);
  std::size_t start = 0;
  while (start <= q.size()) {
    std::size_t end = q.find('&', start);
    if (end == std::string::npos) end = q.size();
    // Split before decoding, so an encoded "%26" stays inside its value. A '+' is not turned into
    // a space, which base64 needs.
    const std::string pair = q.substr(start, end - start);
    const auto eq = pair.find('=');
    const std::string name = PercentDecode(pair.substr(0, eq));
    // The first match wins. A key without '=' gives an empty string, distinct from the nullopt of
    // an absent key.
    if (name == key) return eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1));
    start = end + 1;
  }
  return std::nullopt;
}

namespace {

// What the record's fields have told so far.
struct RecordFields {
  ViewerProfile profile;
  std::string maker, model;
  std::vector<float> angles;
  bool seen[12] = {};
};

// Reads one field at the reader's place into `fields`; "" when good,
// otherwise what is wrong.
std::string ReadField(RecordReader& reader, RecordFields& fields) {
  const std::size_t at = reader.at();
  std::uint64_t key = 0;
  if (!reader.Varint(&key)) return "it breaks off at byte " + std::to_string(at);
  // The key is the field's number times eight plus the kind of value: byte 1D is 29, so field 3
  // with kind 5, a four-byte float.
  const std::uint64_t field = key >> 3;
  const int wire = static_cast<int>(key & 7);
  if (field == 0) return "byte " + std::to_string(at) + " names field 0";
  // Also the guard for `seen`, which has 12 places: a larger field number must not index it.
  const bool known = field <= 7 || field == 11;
  if (known) fields.seen[field] = true;
  const std::string broken = FieldFault(field, "breaks off");
  const std::string wrong_kind = FieldFault(field, "holds the wrong kind of value");
  ViewerProfile& profile = fields.profile;
  switch (wire) {
    case kVarint: {
      std::uint64_t value = 0;
      if (!reader.Varint(&value)) return broken;
      // The value has been consumed by now, so an unknown field is passed over by returning "".
      // Known fields of the wrong kind are refused.
      if (field != 11) return known ? wrong_kind : "";
      if (value > 2)
        return FieldFault(field, "is " + std::to_string(value) + "; it must be 0, 1 or 2");
      profile.vertical_alignment = static_cast<VerticalAlignment>(value);
      return "";
    }
    case kFixed32: {
      float value = 0.0f;
      if (!reader.Float(&value)) return broken;
      switch (field) {
        case 3:
          profile.screen_to_lens_distance = value;
          break;
        case 4:
          profile.inter_lens_distance = value;
          break;
        case 6:
          profile.tray_to_lens_distance = value;
          break;
        // Angles and coefficients are appended, so they may come one float at a time here or
        // packed into one run below. The single distances are overwritten, and the last one
        // counts.
        case 5:
          fields.angles.push_back(value);
          break;
        case 7:
          profile.distortion.push_back(value);
          break;
        default:
          return known ? wrong_kind : "";
      }
      return "";
    }
    case kLengthDelimited: {
      std::size_t begin = 0, length = 0;
      if (!reader.Span(&begin, &length)) return broken;
      if (field == 1 || field == 2) {
        (field == 1 ? fields.maker : fields.model) = Printable(reader.bytes(), begin, length);
        return "";
      }
      if (field != 5 && field != 7) return known ? wrong_kind : "";
      if (length % 4 != 0)
        return FieldFault(field, "holds " + std::to_string(length) + " bytes, not whole floats");
      std::vector<float>& list = field == 5 ? fields.angles : profile.distortion;
      // A second reader walks the run, since Span has already moved the first one past it. Its
      // results need no check: Span proved the bytes are there and the length is a multiple of
      // four.
      RecordReader floats(reader.bytes());
      floats.Skip(begin);
      for (std::size_t i = 0; i < length; i += 4) {
        float value = 0.0f;
        floats.Float(&value);
        list.push_back(value);
        if (list.size() > 16) return FieldFault(field, "holds too many values");
      }
      return "";
    }
    case kFixed64:
      if (known) return wrong_kind;
      return reader.Skip(8) ? "" : broken;
    // Without a known length the next field cannot be found, so this ends the record even for an
    // unknown field.
    default:
      return "byte " + std::to_string(at) + " has a kind of value (" + std::to_string(wire) +
             ") that a viewer's record does not use";
  }
}

}  // namespace

LinkResult ProfileFromRecord(const std::vector<std::uint8_t>& record) {
  if (record.empty()) return Fail("it is empty");
  RecordFields fields;
  // ReadField appends coefficients, so any that a new profile starts with must go first.
  fields.profile.distortion.clear();
  RecordReader reader(record);
  // Each good ReadField consumes at least the key's byte, so the loop ends.
  while (!reader.AtEnd())
    if (std::string problem = ReadField(reader, fields); !problem.empty()) return Fail(problem);
  ViewerProfile& profile = fields.profile;
  const std::vector<float>& angles = fields.angles;
  const std::string& maker = fields.maker;
  const std::string& model = fields.model;
  const bool* seen = fields.seen;
  // Built after all fields are read, because whether the tray distance is needed depends on the
  // alignment, which may come last.
  struct Needed {
    int field;
    bool needed;
  } needed[] = {{3, true},
                {4, true},
                {5, true},
                {6, profile.vertical_alignment != VerticalAlignment::Centre},
                {7, true}};
  for (const Needed& n : needed)
    if (n.needed && !seen[n.field])
      return Fail(FieldFault(static_cast<std::uint64_t>(n.field), "is missing"));
  // An empty packed run marks field 5 as seen yet brings no angles; it is caught here.
  if (angles.size() != 4)
    return Fail(FieldFault(5, "holds " + std::to_string(angles.size()) +
                                  " angles; it needs 4 (outer, inner, bottom, top)"));
  for (int i = 0; i < 4; ++i) profile.field_of_view[i] = angles[i];
  profile.name = maker.empty() ? model : (model.empty() ? maker : maker + " " + model);
  if (profile.name.empty()) profile.name = "own viewer";
  if (std::string problem = CheckProfile(profile); !problem.empty()) {
    LinkResult result;
    result.error = problem;
    return result;
  }
  LinkResult result;
  result.profile = profile;
  return result;
}

LinkResult ProfileFromLink(const std::string& link) {
  LinkResult result;
  if (link.size() > kLongestLink) {
    result.error = "the viewer's link is " + std::to_string(link.size()) +
                   " characters long; a viewer's link has at most " + std::to_string(kLongestLink);
    return result;
  }
  std::string text = link;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(0, 1);
  const std::optional<std::string> record = QueryValue(text, "p");
  // QueryValue also accepts a query without its '?', so "p=..." alone would pass; the second test
  // demands the mark.
  if (!record || text.find('?') == std::string::npos) {
    result.error.push_back('"');
    result.error.append(text, 0, 80);
    result.error +=
        "\" holds no viewer record (no ?p=...). A short link only leads to the long one over "
        "the network, which the game does not use: open it in a browser and paste the address "
        "it ends at";
    return result;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64Url(*record);
  if (!bytes) {
    result.error = "the viewer's link holds a record that is not URL-safe base64";
    return result;
  }
  return ProfileFromRecord(*bytes);
}

}  // namespace engine::viewer
