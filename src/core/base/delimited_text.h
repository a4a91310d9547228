#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// The delimited-text form of a string list ("Schrift" row, keyword rows): entries joined by
// the delimiter; an entry holding a blank, a control character, the delimiter or the quote
// character is enclosed in quote characters with a quote inside doubled. A list of one empty
// entry is written as two quote characters so that it reads back as such. A quote character
// of '\0' writes every entry as it is.
std::string DelimitedText(const std::vector<std::string>& list, char delimiter = ',',
                          char quoteChar = '\'');

// The inverse: entries are separated by the delimiter and also by blanks and control
// characters outside quotes (so an unquoted entry never holds a blank); a quoted entry ends
// at its closing quote, a doubled quote inside stands for one. A delimiter at the very end
// gives a last empty entry.
std::vector<std::string> ParseDelimitedText(std::string_view text, char delimiter = ',',
                                            char quoteChar = '\'');

}  // namespace zindora
