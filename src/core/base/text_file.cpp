/*
 * Reads and writes the program's files through std::filesystem, with UTF-8 paths. Every read goes
 * through ReadBytesInto, which loads a regular file whole; the text readers then strip or decode
 * the byte-order mark and may split the text into lines. The atomic writers all funnel into
 * WriteAtomic, which fills a uniquely named temporary file beside the target and renames it over
 * the target. WriteFileInPlace instead overwrites the file directly. The UTF-8 and UTF-16 helpers
 * use U+FFFD for values that cannot be encoded.
 */
#include "core/base/text_file.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/base/utf8_path.h"

namespace zindora {

namespace fs = std::filesystem;

namespace {

bool ReadBytesInto(const std::string& path, std::string& bytes) {
  const fs::path p = PathFromUtf8(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  // The size comes from seeking to the end, and the whole file is read in one call; an empty file
  // succeeds without any read.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  return size == 0 || static_cast<bool>(in.read(bytes.data(), size));
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::string bytes;
  if (!ReadBytesInto(path, bytes)) return std::nullopt;
  return bytes;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    // Each pair of bytes forms one unit in the byte order the mark named; an odd last byte is left
    // for the U+FFFD below.
    units.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
  }
  std::string text = Utf16ToUtf8(units);
  if (bytes.size() % 2 != 0) AppendUtf8(text, 0xFFFD);  // a torn last unit
  return text;
}

// A name for the temporary file beside the target that no other writer picks.
fs::path TempPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  std::random_device device;
  const auto seed = static_cast<unsigned long long>(device()) ^
                    static_cast<unsigned long long>(
                        std::chrono::steady_clock::now().time_since_epoch().count());
  // Adding the counter keeps two calls apart even when they draw the same seed.
  std::mt19937_64 generator(seed + counter.fetch_add(1));
  const std::string suffix = std::to_string(generator() & 0xFFFFFFFFFFFFull);
  fs::path name = u8".";
  name += target.filename();
  name += ".~" + suffix + ".tmp";
  fs::path temp = target;
  temp.replace_filename(name);
  return temp;
}

bool WriteAtomic(const std::string& path, std::string_view head, std::string_view body,
                 std::string_view tail) {
  fs::path target = PathFromUtf8(path);
  std::error_code ec;
  // Writing through a link replaces the file it points to, not the link.
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::canonical(target, ec);
    // When the link cannot be resolved, the link path itself is used, and the rename below then
    // replaces the link.
    if (!ec) target = resolved;
  }
  if (target.filename().empty()) return false;
  const fs::path temp = TempPathFor(target);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    // The writes, the flush and the close are all checked; a half-written temporary file is
    // removed.
    if (!written || out.fail()) {
      fs::remove(temp, ec);
      return false;
    }
  }
  // Keep the permissions of the file being replaced.
  const fs::file_status old = fs::status(target, ec);
  // Otherwise the replaced file would take the temporary file's default permissions; for a new
  // target ec is set and nothing is copied.
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
  fs::rename(temp, target, ec);
  // On failure the temporary file is removed and the target keeps its old content.
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  // Example: U+00E9 takes the two-byte branch and becomes the bytes C3 A9.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  // C0, C1 and bytes above F4 never start a longer sequence, so they fall to length 1 and are read
  // as single bytes.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
  if (length > 1 && pos + length <= text.size()) {
    char32_t value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    bool valid = true;
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (byte(pos + i) & 0xC0) == 0x80;
      value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // The lowest value per length rejects overlong forms such as E0 80 80. Together with the
    // surrogate and U+10FFFF tests, only well-formed sequences advance pos by more than one.
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (valid && value >= lowest && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
      pos += length;
      return value;
    }
  }
  // Example: C3 followed by "(" is no sequence, so 0xC3 is returned as a Latin-1 character and pos
  // moves on by one.
  ++pos;
  return lead;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);  // unpaired surrogates become U+FFFD
    }
  }
  return out;
}

std::optional<std::string> ReadFileBytes(const std::string& path) { return ReadBytes(path); }

bool ReadTextFileInto(const std::string& path, std::string& text) {
  if (!ReadBytesInto(path, text)) return false;
  const std::string_view b = text;
  // The UTF-8 mark is tested first; text without any mark is returned exactly as read.
  if (b.substr(0, 3) == kUtf8Bom) {
    text.erase(0, 3);
  } else if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') {
    text = DecodeUtf16(b.substr(2), false);
  } else if (b.size() >= 2 && b[0] == '\xFE' && b[1] == '\xFF') {
    text = DecodeUtf16(b.substr(2), true);
  }
  return true;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::string text;
  if (!ReadTextFileInto(path, text)) return std::nullopt;
  return text;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as one line end. Example: "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", ""
    // and "b", and "\n" alone gives one empty line.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path) {
  std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  return SplitTextLines(*text);
}

bool WriteTextFileAtomic(const std::string& path, const std::vector<std::string>& lines) {
  size_t size = 0;
  // Two extra bytes per line for CR LF, so the body is built without reallocation; an empty list
  // writes a file holding only the mark.
  for (const std::string& line : lines) size += line.size() + 2;
  std::string body;
  body.reserve(size);
  for (const std::string& line : lines) {
    body += line;
    body += "\r\n";
  }
  return WriteAtomic(path, kUtf8Bom, body, {});
}

bool WriteTextAtomic(const std::string& path, std::string_view joinedLines) {
  // The tail adds the CR LF that the last of the joined lines lacks.
  return WriteAtomic(path, kUtf8Bom, joinedLines, joinedLines.empty() ? "" : "\r\n");
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  return WriteAtomic(path, {}, bytes, {});
}

bool WriteFileInPlace(const std::string& path, std::string_view bytes) { return WriteFileInPlace(path, {bytes}); }

bool WriteFileInPlace(const std::string& path, std::initializer_list<std::string_view> parts) {
  const fs::path target = PathFromUtf8(path);
  if (target.filename().empty()) return false;
  // An existing file is written over without cutting it to nothing first: a file system
  // such as ext4 sends a file that was cut to nothing and written again to the disk at once
  // when it is closed, which made rebuilding a website wait for the disk page by page.
  std::fstream out(target, std::ios::binary | std::ios::in | std::ios::out);
  std::streamoff oldSize = 0;
  // Opening for reading and writing fails when the file does not exist, and the else branch then
  // creates it.
  if (out) {
    out.seekg(0, std::ios::end);
    oldSize = out.tellg();
    out.seekp(0);
  } else {
    out.open(target, std::ios::binary | std::ios::out | std::ios::trunc);  // a new file
    if (!out) return false;
  }
  std::uintmax_t size = 0;
  for (const std::string_view part : parts) {
    out.write(part.data(), static_cast<std::streamsize>(part.size()));
    size += part.size();
  }
  out.close();
  // A failed tellg leaves oldSize negative, which is reported as a failure too.
  if (out.fail() || oldSize < 0) return false;
  std::error_code ec;
  // A shorter new content would leave the old file's tail behind, so the file is cut to the bytes
  // written; ec stays clear when no cut is needed.
  if (static_cast<std::uintmax_t>(oldSize) > size) fs::resize_file(target, size, ec);
  return !ec;
}

}  // namespace zindora
