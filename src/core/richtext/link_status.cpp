/*
 * Classifies a selection of the old text area's text by the protected and hidden attributes of its
 * positions. GetLinkStatus builds one TClassifier over the text and the selection and runs it
 * once. Run checks the range, counts protected and hidden positions and then tests a fixed order
 * of cases, reading block lengths through FindLinkBlockSize and LinkBlockSizeBeforeTypeLine. Each
 * result either keeps the user's selection through Answer, or for IsLink carries the block length
 * and a selection that covers the link text and its block.
 */
#include "core/richtext/link_status.h"

#include <algorithm>

#include "core/base/text_file.h"

namespace zindora {

namespace {

class TClassifier {
public:
  TClassifier(const TLinkText& text, int start, int length) : Text(text), Start(start), Length(length) {}

  TLinkStatusResult Run() {
    const int size = static_cast<int>(Text.size());
    // Every later Count and Utf8 call needs its range inside the text, so an out-of-range
    // selection stops here.
    if (Start < 0 || Length < 0 || Start + Length > size) return Answer(IsLinkError);
    const int protectedCount = Count(Start, Length, &TLinkTextChar::Protected);
    const int hiddenCount = Count(Start, Length, &TLinkTextChar::Hidden);

    if (protectedCount == 0) {
      // A neighbour that is hidden, or protected but visible, marks plain text that touches a
      // link.
      const bool nearBefore = Start > 0 && (!Selectable(Start - 1) || Text[Start - 1].Protected);
      const bool nearAfter = Start + Length < size && (!Selectable(Start + Length) || Text[Start + Length].Protected);
      return Answer(nearBefore || nearAfter ? IsNotLinkNearLink : IsNotLink);
    }
    if (protectedCount < Length) {
      // A partly protected selection that starts on a visible position mixes link text with other
      // text.
      if (Selectable(Start)) return Answer(IsLinkAndNotLink);
      // Otherwise the selection starts in hidden text. A block length is read from the selected
      // text, and the rest after the block decides the status: no protected position left means
      // plain text right after a link.
      const std::optional<int> block = FindLinkBlockSize(Utf8(Start, Length));
      if (!block) return Answer(IsLinkError);
      const int after = Start + *block;
      if (!Accepted(after, Length - *block)) return Answer(IsLinkError);
      return Answer(Count(after, Length - *block, &TLinkTextChar::Protected) == 0 ? IsNotLinkNearLink : IsLinkAndNotLink);
    }
    // A fully protected selection whose left neighbour is also protected lies inside a link.
    if (Start > 0 && Text[Start - 1].Protected) return Answer(IsLinkPart);
    if (hiddenCount == Length) return Answer(IsLinkError);
    if (hiddenCount == 0) {
      if (Selectable(Start + Length)) return Answer(IsLinkPart);
      // The next position is hidden or past the end, so a block follows the selection. Reading
      // starts two positions before the selection's end, but never before position 0, and runs to
      // the text's end.
      const int from = std::max(Start + Length - 2, 0);
      const std::optional<int> block = FindLinkBlockSize(Utf8(from, size - from));
      if (!block || !Accepted(Start, Length + *block)) return Answer(IsLinkError);
      const int hidden = Count(Start, Length + *block, &TLinkTextChar::Hidden);
      // The widened range must mix visible and hidden positions; all-visible or all-hidden is not
      // a link with a block.
      if (hidden == 0 || hidden == Length + *block) return Answer(IsLinkError);
      return {IsLink, *block, Start, Length + *block};
    }
    // The selection is protected throughout and mixes visible and hidden positions, so it already
    // holds the link text and its block.
    const std::optional<int> block = LinkBlockSizeBeforeTypeLine(Utf8(Start, Length));
    if (!block) return Answer(IsLinkError);
    return {IsLink, *block, Start, Length};
  }

private:
  const TLinkText& Text;
  const int Start;
  const int Length;

  // Keeps the user's selection and reports no block length.
  TLinkStatusResult Answer(TLinkStatus status) const { return {status, 0, Start, Length}; }

  bool Selectable(int pos) const { return pos >= 0 && pos < static_cast<int>(Text.size()) && !Text[pos].Hidden; }

  // An empty range is accepted at any start from 0 to the text's length.
  bool Accepted(int start, int length) const {
    return start >= 0 && length >= 0 && start + length <= static_cast<int>(Text.size()) &&
           (length == 0 || !Text[start].Hidden);
  }

  // Counts the positions whose flag (a member pointer, Protected or Hidden) is set. The range must
  // lie in the text.
  int Count(int start, int length, bool TLinkTextChar::*flag) const {
    return static_cast<int>(std::count_if(Text.begin() + start, Text.begin() + start + length,
                                          [flag](const TLinkTextChar& c) { return c.*flag; }));
  }

  std::string Utf8(int start, int length) const {
    std::string text;
    for (int i = start; i < start + length; ++i) AppendUtf8(text, Text[i].Char);
    return text;
  }
};

}  // namespace

TLinkStatusResult GetLinkStatus(const TLinkText& text, int start, int length) {
  return TClassifier(text, start, length).Run();
}

}  // namespace zindora
