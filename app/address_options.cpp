/*
 * Turns the query part of a web address into the arguments that a command line would have given.
 * ArgsFromAddress cuts off one pair at a time, percent-decodes both halves, and maps the key to an
 * argument, to steps_per_frame or to nothing. The first bad pair stops the work: error is set and
 * the arguments gathered so far stay in the result, so a caller has to look at error before using
 * them.
 */
#include "app/address_options.h"

#include <charconv>

namespace app {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%2C" and "+" decoded; false for a broken escape.
bool PercentDecode(std::string_view text, std::string* out) {
  out->clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      *out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside the text: "%2C" has size 3 and passes with i = 0, while "%2"
      // has size 2 and fails.
      if (i + 2 >= text.size()) return false;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return false;
      *out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      *out += c;
    }
  }
  return true;
}

}  // namespace

AddressArgs ArgsFromAddress(std::string_view query, bool phone, const std::string& events_file) {
  AddressArgs result;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  // The phone only sets the default. A vr pair overrides it and the last one wins, so "--vr" can
  // be added only after the loop.
  bool vr = phone;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // The last pair has no '&' and must empty the query: npos + 1 wraps to 0, which would read the
    // same text for ever.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    std::string key, value;
    // The pair is split before it is decoded, so "%26" and "%3D" stay inside a key or value.
    // Without '=' the whole pair is the key and the value stays empty.
    if (!PercentDecode(pair.substr(0, eq), &key) ||
        (eq != std::string_view::npos && !PercentDecode(pair.substr(eq + 1), &value))) {
      result.error = "address option \"" + std::string(pair) + "\" has a broken %-escape";
      return result;
    }
    if (key == "lang") {
      result.args.push_back("--lang=" + value);
    } else if (key == "seed") {
      result.args.push_back("--seed=" + value);
    } else if (key == "autoplay") {
      result.args.push_back(value.empty() ? "--autoplay" : "--autoplay=" + value);
    } else if (key == "fast") {
      if (value != "1" && value != "0") {
        result.error = "address option fast needs 1 or 0, not \"" + value + "\"";
        return result;
      }
      if (value == "1") result.args.push_back("--fast");
    } else if (key == "events") {
      if (value != "console") {
        result.error = "address option events needs console, not \"" + value + "\"";
        return result;
      }
      result.args.push_back("--events=" + events_file);
    } else if (key == "steps") {
      int steps = 0;
      const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), steps);
      // from_chars stops at the first character that does not fit, so "12x" yields 12 without a
      // fault; only the comparison of end rejects it.
      if (fault != std::errc() || end != value.data() + value.size() || steps < 1 || steps > 60) {
        result.error =
            "address option steps needs a whole number from 1 to 60, not \"" + value + "\"";
        return result;
      }
      result.steps_per_frame = steps;
    } else if (key == "viewer") {
      // The goggle: the viewer's own choice reads it (PickViewerForPage).
    } else if (key == "set") {
      result.args.push_back("--set=" + value);
    } else if (key == "start") {
      result.args.push_back("--start=" + value);
    } else if (key == "scale") {
      result.args.push_back("--render-scale=" + value);
    } else if (key == "vr") {
      if (value != "1" && value != "0") {
        result.error = "address option vr needs 1 or 0, not \"" + value + "\"";
        return result;
      }
      vr = value == "1";
    } else {
      result.error =
          "unknown address option \"" + key +
          "\" (known: lang, seed, autoplay, fast, steps, events, vr, viewer, start, set, "
          "scale)";
      return result;
    }
  }
  if (vr) result.args.push_back("--vr");
  return result;
}

}  // namespace app
