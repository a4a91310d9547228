/*
 * Parses RTF text into a TRichTextDocument of paragraphs made of formatted spans. TRtfReader::Read
 * walks the text once and keeps a stack of TGroupState: each "{" copies the parent's state and
 * each "}" pops it, so formatting set inside a group ends with that group. Control words pass
 * through ControlWord or ControlSymbol to Word, and text characters go to Character, where the
 * innermost group's destination decides whether a character feeds the font table or the colour
 * table, is dropped, or becomes body text. CurrentFormat resolves font and colour numbers through
 * the tables read so far, so the tables must come before the text that uses them. Alignment and
 * bullet live outside the stack and are stamped on each paragraph when EndParagraph closes it.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "core/base/text_file.h"
#include "core/richtext/rtf_format.h"

namespace zindora {

namespace {

// Where the text of a group goes.
enum class TDestination {
  // Text becomes spans of the current paragraph.
  Body,
  Skip,       // a destination whose text is not part of the document
  FontTable,  // font names
  ColorTable,
  BulletText,  // the text of a list entry's bullet: marks the paragraph, the text itself is not kept
  Numbering,   // a paragraph's numbering definition: its words count, its text not
};

// The formatting state of a group; font and colour as the numbers of their tables (-1: none set).
struct TGroupState {
  // Copied into every nested group, so the subgroups of a skipped destination are skipped too,
  // unless a word right after "\*" names a destination Word knows.
  TDestination Destination = TDestination::Body;
  int Font = -1;
  int Color = -1;
  int HalfPoints = 0;  // 0: the default size
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false, Protected = false, Hidden = false;
  int UnicodeSkip = 1;  // characters that stand in for a "\u" character
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for anything that is not a hex digit; callers test for that before using the value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text never belongs to the document.
bool IsSkippedDestination(std::string_view word) {
  // Matched as whole words, so "headerl" needs its own entry rather than matching "header".
  static constexpr std::string_view skipped[] = {
      "stylesheet", "info",    "pict",    "object",  "header",  "headerl",    "headerr",   "headerf",
      "footer",     "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable",
      "revtbl",     "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "fldinst", "filetbl", "pgdsctbl", "nonshppict", "shp", "mmathPr"};
  return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

class TRtfReader {
public:
  // Keeps a view of the text and a reference to the defaults, so both must outlive the reader.
  TRtfReader(std::string_view rtf, const TRtfDefaults& defaults) : Rtf(rtf), Defaults(defaults) {}

  TRichTextDocument Read(std::size_t start) {
    // A base state under the document's own group: the loop stops at the end of the text or at a
    // "}" with no "{" of its own, so State() never runs on an empty stack.
    Groups.push_back({});
    std::size_t pos = start;
    while (pos < Rtf.size() && !Groups.empty()) {
      const char c = Rtf[pos];
      if (c == '{') {
        // The new group starts as a copy of its parent, which is how nested groups inherit
        // formatting and destination.
        Groups.push_back(Groups.back());
        GroupStart = true;
        ++pos;
        continue;
      }
      if (c == '}') {
        EndGroup();
        ++pos;
        continue;
      }
      if (c == '\\') {
        pos = ControlWord(pos + 1);
      } else {
        // Text between "\*" and a word cancels the "\*".
        Starred = false;
        // Bare line breaks are not text in RTF; breaks come from "\par", "\line" or an escaped
        // line break.
        if (c != '\r' && c != '\n') {
          std::size_t next = pos;
          // Reads the character at next and moves next past it.
          const char32_t codePoint = NextCodePoint(Rtf, next);
          Character(codePoint);
          pos = next;
        } else {
          ++pos;
        }
      }
      // After anything but a "{", the group is no longer at its start, so a "\*" counts as
      // "ignorable" only when it comes first.
      GroupStart = false;
    }
    // Text after the last "\par" becomes a final paragraph; a document that ends with "\par" gets
    // no extra empty one.
    EndParagraph(false);
    return std::move(Document);
  }

private:
  std::string_view Rtf;
  const TRtfDefaults& Defaults;
  std::vector<TGroupState> Groups;
  bool GroupStart = false;  // nothing read yet in the innermost group
  bool Starred = false;     // "\*" was the last thing read
  // Font number to cleaned name, filled from the font table.
  std::map<int, std::string> Fonts;
  int FontNumber = -1;     // the font table entry being read
  std::string FontName;
  // Indexed by position in the colour table; an entry with no red, green or blue word is nullopt
  // and means the default colour.
  std::vector<std::optional<TColor>> Colors;
  // Components of the colour entry being read, reset at each ";".
  int Red = 0, Green = 0, Blue = 0;
  bool ColorSet = false;
  // Set by "\deff"; used when a group's font number has no name in the table.
  int DefaultFont = -1;
  int PendingSkip = 0;  // fall-back characters of a "\u" still to drop
  // Paragraph properties sit outside the group stack, so "}" does not undo them; "\pard" resets
  // them.
  TRichTextAlign Align = TRichTextAlign::left;
  bool Bullet = false;
  TRichTextParagraph Paragraph;
  TRichTextDocument Document;

  // The innermost group; needs a non-empty stack.
  TGroupState& State() { return Groups.back(); }

  void EndGroup() {
    const TGroupState closed = Groups.back();
    Groups.pop_back();
    // Font entries are usually groups of their own inside the table that inherit the FontTable
    // destination, so this runs at each entry's "}"; a name already ended by ";" was stored and
    // cleared by Character.
    if (closed.Destination == TDestination::FontTable && FontNumber >= 0 && !FontName.empty()) {
      Fonts[FontNumber] = RtfFontName(FontName);  // the last name of a table without its ";"
      FontName.clear();
    }
    PendingSkip = 0;
  }

  // A control word or symbol after its backslash; returns the position after it (and after the
  // blank that ends a word).
  std::size_t ControlWord(std::size_t pos) {
    // A backslash at the very end reads nothing.
    if (pos >= Rtf.size()) return pos;
    const char first = Rtf[pos];
    if (!IsLetter(first)) {
      return ControlSymbol(pos);
    }
    std::size_t end = pos;
    while (end < Rtf.size() && IsLetter(Rtf[end]) && end - pos < 32) ++end;
    const std::string_view word = Rtf.substr(pos, end - pos);
    while (end < Rtf.size() && IsLetter(Rtf[end])) ++end;  // an over-long word is cut
    bool hasParameter = false;
    long long parameter = 0;
    bool negative = false;
    // A minus counts only when a digit follows: in "\b-" the word has no parameter and the "-" is
    // read as text.
    if (end < Rtf.size() && Rtf[end] == '-' && end + 1 < Rtf.size() && IsDigit(Rtf[end + 1])) {
      negative = true;
      ++end;
    }
    while (end < Rtf.size() && IsDigit(Rtf[end])) {
      hasParameter = true;
      // The value saturates at INT_MAX, e.g. "\fs99999999999" gives INT_MAX, which "\fs" then
      // clamps; a negative one becomes -INT_MAX.
      if (parameter < INT_MAX) parameter = std::min<long long>(parameter * 10 + (Rtf[end] - '0'), INT_MAX);
      ++end;
    }
    // Exactly one space ends the word and belongs to it; a second space is text.
    if (end < Rtf.size() && Rtf[end] == ' ') ++end;
    Word(word, hasParameter, static_cast<int>(negative ? -parameter : parameter));
    return end;
  }

  std::size_t ControlSymbol(std::size_t pos) {
    const char symbol = Rtf[pos];
    switch (symbol) {
      case '\'': {
        // Both hex digits must be there; the byte value becomes the character's code point, e.g.
        // "\'e9" gives U+00E9.
        if (pos + 2 < Rtf.size() && HexDigit(Rtf[pos + 1]) >= 0 && HexDigit(Rtf[pos + 2]) >= 0) {
          Character(static_cast<char32_t>(HexDigit(Rtf[pos + 1]) * 16 + HexDigit(Rtf[pos + 2])));
          return pos + 3;
        }
        return pos + 1;  // a cut-off escape is dropped
      }
      case '\\':
      case '{':
      // Escaped braces and backslash become literal text.
      case '}': Character(static_cast<unsigned char>(symbol)); break;
      case '~': Character(0xA0); break;
      case '_': Character(0x2011); break;
      case '*':
        // An ignorable destination: skipped unless the word that follows names one this
        // reader knows.
        if (GroupStart || State().Destination != TDestination::Body) {
          State().Destination = TDestination::Skip;
          Starred = true;
        }
        break;
      case '\r':
      // An escaped line break is a paragraph mark.
      case '\n': Word("par", false, 0); break;
      default: break;  // "\-" (optional hyphen) and unknown symbols
    }
    return pos + 1;
  }

  void Word(std::string_view word, bool hasParameter, int parameter) {
    TGroupState& state = State();
    // A word without parameter or with a non-zero one switches on: "\b" and "\b1" set bold, "\b0"
    // clears it.
    const bool on = !hasParameter || parameter != 0;
    const bool starred = Starred;
    Starred = false;
    // Inside a skipped destination only the word right after "\*" is looked at.
    if (state.Destination == TDestination::Skip && !starred) return;
    // Destinations.
    if (word == "fonttbl") {
      state.Destination = TDestination::FontTable;
      return;
    }
    if (word == "colortbl") {
      state.Destination = TDestination::ColorTable;
      return;
    }
    if (IsSkippedDestination(word)) {
      state.Destination = TDestination::Skip;
      return;
    }
    // The bullet text marks the current paragraph as a list entry; the text itself is dropped.
    if (word == "pntext" || word == "listtext") {
      state.Destination = TDestination::BulletText;
      Bullet = true;
      return;
    }
    if (word == "pn") {
      state.Destination = TDestination::Numbering;
      return;
    }
    // Inside the tables and the list destinations only the few words below matter; formatting
    // words are ignored there.
    switch (state.Destination) {
      case TDestination::Skip:
      case TDestination::BulletText: return;
      case TDestination::Numbering:
        if (word == "pnlvlblt") Bullet = true;
        return;
      case TDestination::FontTable:
        // A new "\f" starts a new entry and drops any unfinished name.
        if (word == "f" && hasParameter) {
          FontNumber = parameter;
          FontName.clear();
        }
        return;
      case TDestination::ColorTable:
        // Each component is clamped to 0..255; without a parameter it is 0.
        if (word == "red") Red = std::clamp(parameter, 0, 255);
        if (word == "green") Green = std::clamp(parameter, 0, 255);
        if (word == "blue") Blue = std::clamp(parameter, 0, 255);
        // The entry counts as set once any of the three words appeared, even "\red0".
        ColorSet = ColorSet || word == "red" || word == "green" || word == "blue";
        return;
      case TDestination::Body: break;
    }

    if (word == "par") {
      // In hidden text the mark becomes a line break, so the hidden run stays inside one
      // paragraph.
      if (state.Hidden) {
        Character('\n');
      } else {
        EndParagraph(true);
      }
    } else if (word == "line") {
      Character('\n');
    } else if (word == "tab") {
      Character('\t');
    } else if (word == "pard") {
      Align = TRichTextAlign::left;
      Bullet = false;
    } else if (word == "ql") {
      Align = TRichTextAlign::left;
    } else if (word == "qc") {
      Align = TRichTextAlign::center;
    } else if (word == "qr") {
      Align = TRichTextAlign::right;
    } else if (word == "qj") {
      Align = TRichTextAlign::justify;
    } else if (word == "pnlvlblt") {
      Bullet = true;
    } else if (word == "plain") {
      const int skip = state.UnicodeSkip;
      const TDestination destination = state.Destination;
      state = {};
      state.UnicodeSkip = skip;
      state.Destination = destination;
    } else if (word == "deff" && hasParameter) {
      DefaultFont = parameter;
    } else if (word == "f" && hasParameter) {
      state.Font = parameter;
    } else if (word == "fs" && hasParameter) {
      // Half points, clamped to 0..twice RtfLargestFontSize; 0 means the default size.
      state.HalfPoints = std::clamp(parameter, 0, static_cast<int>(RtfLargestFontSize * 2));
    } else if (word == "cf" && hasParameter) {
      // An index into Colors, checked only in CurrentFormat.
      state.Color = parameter;
    } else if (word == "b") {
      state.Bold = on;
    } else if (word == "i") {
      state.Italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "uldash" || word == "ulw" ||
               word == "ulwave" || word == "ulth" || word == "uldashd" || word == "uldashdd") {
      state.Underline = on;
    } else if (word == "ulnone") {
      state.Underline = false;
    } else if (word == "strike") {
      state.StrikeOut = on;
    } else if (word == "v") {
      state.Hidden = on;
    } else if (word == "protect") {
      state.Protected = on;
    } else if (word == "uc" && hasParameter) {
      state.UnicodeSkip = std::clamp(parameter, 0, 16);
    } else if (word == "u" && hasParameter) {
      const int value = parameter < 0 ? parameter + 65536 : parameter;
      if (value >= 0) Character(static_cast<char32_t>(value));
      PendingSkip = state.UnicodeSkip;
    } else if (word == "emdash") {
      Character(0x2014);
    } else if (word == "endash") {
      Character(0x2013);
    } else if (word == "bullet") {
      Character(0x2022);
    } else if (word == "lquote") {
      Character(0x2018);
    } else if (word == "rquote") {
      Character(0x2019);
    } else if (word == "ldblquote") {
      Character(0x201C);
    } else if (word == "rdblquote") {
      Character(0x201D);
    }
  }

  // One character of text in the current destination.
  void Character(char32_t c) {
    TGroupState& state = State();
    switch (state.Destination) {
      case TDestination::Skip:
      case TDestination::BulletText:
      case TDestination::Numbering: return;
      case TDestination::FontTable:
        // A name ends at ";" and is stored under the current number; a name read before any "\f"
        // is dropped.
        if (c == ';') {
          if (FontNumber >= 0) Fonts[FontNumber] = RtfFontName(FontName);
          FontName.clear();
        } else {
          AppendUtf8(FontName, c);
        }
        return;
      case TDestination::ColorTable:
        if (c == ';') {
          // Packed with red in the low byte: red 255, green 128, blue 0 gives 0x0080FF, the layout
          // the writer unpacks.
          Colors.push_back(ColorSet ? std::optional<TColor>(Red | (Green << 8) | (Blue << 16)) : std::nullopt);
          Red = Green = Blue = 0;
          ColorSet = false;
        }
        return;
      case TDestination::Body: break;
    }
    if (PendingSkip > 0) {
      --PendingSkip;
      return;
    }
    TRichTextFormat format = CurrentFormat();
    // A new span starts only when the format differs from the last span's, so characters with
    // equal format join one span.
    if (Paragraph.Spans.empty() || Paragraph.Spans.back().Format != format) Paragraph.Spans.push_back({{}, format, std::nullopt});
    AppendUtf8(Paragraph.Spans.back().Text, c);
  }

  TRichTextFormat CurrentFormat() const {
    const TGroupState& state = Groups.back();
    TRichTextFormat format;
    // Yields nothing for a number missing from the table or for an empty name.
    const auto font = [&](int number) -> const std::string* {
      const auto found = Fonts.find(number);
      return found != Fonts.end() && !found->second.empty() ? &found->second : nullptr;
    };
    if (const std::string* name = font(state.Font)) format.FontFamily = *name;
    else if (const std::string* fallback = font(DefaultFont)) format.FontFamily = *fallback;
    else format.FontFamily = Defaults.FontFamily;
    // Half points to points: "\fs21" gives 10.5.
    format.FontSize = state.HalfPoints > 0 ? state.HalfPoints / 2.0 : Defaults.FontSize;
    format.Color = Defaults.Color;
    // The table colour is used only when the index lies inside the table and the entry was set.
    if (state.Color >= 0 && static_cast<std::size_t>(state.Color) < Colors.size() && Colors[state.Color])
      format.Color = Colors[state.Color];
    format.Bold = state.Bold;
    format.Italic = state.Italic;
    format.Underline = state.Underline;
    format.StrikeOut = state.StrikeOut;
    format.Protected = state.Protected;
    format.Hidden = state.Hidden;
    return format;
  }

  // Ends the paragraph: at a paragraph mark always, at the end of the text when it holds text.
  void EndParagraph(bool mark) {
    if (!mark && Paragraph.Spans.empty()) return;
    // The alignment and bullet in effect when the paragraph ends apply to the whole paragraph.
    Paragraph.Align = Align;
    Paragraph.Bullet = Bullet;
    Document.Paragraphs.push_back(std::move(Paragraph));
    Paragraph = {};
  }
};

}  // namespace

std::optional<TRichTextDocument> ReadRtfDocument(std::string_view rtf, const TRtfDefaults& defaults) {
  std::size_t start = 0;
  if (rtf.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  // Blanks and NUL bytes before the header are ignored.
  while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n' ||
                                rtf[start] == '\0'))
    ++start;
  // A blank text is an empty document, not a failure.
  if (start == rtf.size()) return TRichTextDocument{};
  if (rtf.substr(start, 5) != "{\\rtf") return std::nullopt;
  TRtfReader reader(rtf, defaults);
  // Reading starts at the header's "{", which pushes the document's group.
  return reader.Read(start);
}

}  // namespace zindora
