#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// Text files of the program. Paths are UTF-8.
//
// Reading takes the encoding from the byte-order mark: UTF-8, UTF-16 LE and UTF-16 BE are
// recognised and returned as UTF-8 without the mark; a file without a mark is taken as UTF-8.
// Bytes that are not valid UTF-8 are passed through unchanged, so nothing is lost on the way.
//
// Writing produces UTF-8 with a byte-order mark and CR LF after every line (the last one too),
// and is atomic: the text goes to a temporary file in the target's folder, which is flushed and
// then renamed over the target. A failed write leaves the target as it was.

// The bytes of the file as they are; nothing when it cannot be read. Only regular files are
// read: a pipe, device or folder of that name is refused at once, as opening a pipe would wait
// for a writer for ever. Every file the program reads goes through here.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The whole text of the file; nothing when it cannot be read (see ReadFileBytes).
std::optional<std::string> ReadTextFile(const std::string& path);
// The same into the caller's string, whose room is used again (a reader of many files keeps one);
// false when the file cannot be read, the string's content then being unspecified.
bool ReadTextFileInto(const std::string& path, std::string& text);

// The lines of the file (see SplitTextLines); nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path);

// Splits text into lines: CR LF, LF and CR end a line; a line end at the very end of the text
// does not start another (empty) line, and an empty text has no lines.
std::vector<std::string> SplitTextLines(std::string_view text);

// Writes the lines, each followed by CR LF.
bool WriteTextFileAtomic(const std::string& path, const std::vector<std::string>& lines);

// Writes text that holds lines already joined with CR LF: the byte-order mark, the text as it
// is, and CR LF after the last line. An empty text gives a file without lines.
bool WriteTextAtomic(const std::string& path, std::string_view joinedLines);

// Writes the bytes as they are (no mark, no line ends added).
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// Writes the bytes over the file itself, without the detour through a temporary file: for the
// files of a built website, which the next build writes again anyway and which a build writes by
// the thousand. A write that fails part-way leaves that file incomplete and returns false.
bool WriteFileInPlace(const std::string& path, std::string_view bytes);
// The same with the bytes in parts, written one after the other.
bool WriteFileInPlace(const std::string& path, std::initializer_list<std::string_view> parts);

// UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values above U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// The code point whose UTF-8 sequence begins at `pos` (which must lie inside `text`), moving
// `pos` past it. A byte that begins no valid sequence stands for itself, read as Latin-1.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace zindora
