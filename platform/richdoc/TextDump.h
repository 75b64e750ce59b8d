#pragma once
// A document as plain UTF-8 text, for tests and the batch tool: one line for each paragraph and
// each table row, every line ended by '\n'.
//
//   paragraph   its items in order: the texts as they stand, a picture as "[picture NAME]"
//               (NAME: the picture's file name without its folder); a tab or a line break
//               inside a text is written as one blank, so a paragraph stays one line
//   box         each of its paragraphs, preceded by "[box] "
//   table       each row: the texts of its cells joined by " | " (a merged run counts as one
//               cell, a cell of several paragraphs joins them with " / ")
//   rule        "[rule]"

#include <string>

#include "platform/richdoc/Document.h"

namespace pelvarn::richdoc {

std::string DumpText(const Document& document);

}  // namespace pelvarn::richdoc
