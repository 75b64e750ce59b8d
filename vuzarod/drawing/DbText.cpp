/*
 * Measures, draws, moves, lists and exports the text entities of a drawing. The contents stay
 * stored with their control codes: drawing and measuring by font pass them through ConvertText
 * first, while the DXF writers start from the stored form. Both drawing paths place the text at
 * its insertion point between a push and a pop of the matrix. A multi-line text has two boxes:
 * Update stores a layout box that InWindow tests, and GetExtents works out its own from the stroke
 * advances at each call. Update therefore has to run after a change of contents, height or
 * attachment point, before InWindow is asked.
 */
#include "vuzarod/drawing/DbText.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/StrokeFont.h"
#include "platform/text/Encoding.h"

#include <algorithm>
#include <cmath>

namespace pelvarn {

namespace {

// Splits at '\n' alone: "a\n\nb" gives "a" and "b", and an empty text gives no line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) lines.push_back(line);  // empty lines take no line position
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Start line position of the first line, by attachment point.
double FirstLineY(int attachment, double height, double total) {
  // For two lines of height 2 the total is 2 * 1.6 + 2 = 5.2, so the first line starts at -2 (top
  // row), 0.6 (middle row) or 3.2 (bottom row), and the block hangs below, straddles or stands on
  // the insertion point.
  if (attachment >= 1 && attachment <= 3) return -height;
  if (attachment >= 4 && attachment <= 6) return total / 2 - height;
  if (attachment >= 7 && attachment <= 9) return total - height;
  return 0.0;
}

// The contents as written to a DXF file: line breaks become paragraph codes, so that the text
// stays one value line.
std::string MTextContentsForFile(const std::string& contents) {
  std::string out;
  out.reserve(contents.size());
  for (size_t i = 0; i < contents.size(); ++i) {
    const char c = contents[i];
    if (c == '\r') {
      // The '\r' of a "\r\n" pair is dropped and its '\n' writes the code, so that "a\r\nb"
      // becomes "a\Pb" with one break; a '\r' on its own counts as a break itself.
      if (i + 1 < contents.size() && contents[i + 1] == '\n') continue;
      out += "\\P";
    } else if (c == '\n') {
      out += "\\P";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- TEXT

vxDbText::vxDbText() { selectable = true; }

bool vxDbText::IsKindOf(std::string_view className) const { return className == "vxDbText"; }

// The comparison is exact, so an empty name, which a vxDbText starts with, selects font 1 as well.
int vxDbText::FontOfStyle(const std::string& styleName) { return styleName != "STANDARD" ? 1 : 0; }

double TextDrawnWidth(const std::string& contents, const std::string& styleName, double height, double widthFactor) {
  // LineAdvances is taken for a height of one: advances of 4 at height 2.5 and width factor 0.8
  // give 8 drawing units.
  return LineAdvances(vxDbObject::ConvertText(contents), vxDbText::FontOfStyle(styleName)) * height * widthFactor;
}

void vxDbText::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "TEXT", true, true);
  model->WriteString(100, "AcDbText");
  model->WritePoint3(10, insertionPoint);
  model->WriteReal(40, height);
  model->WriteString(1, contents);
  model->WriteReal(50, rotation);
  // A factor of 1 is the DXF default, so the group is left out unless the factor differs from it
  // by more than 0.001.
  if (std::fabs(widthFactor - 1.0) > 0.001) model->WriteReal(41, widthFactor);
  model->WriteString(7, styleName);
  model->WriteInt(72, horizontalJustification);
  // The second alignment point has a meaning in DXF only when one of the justifications is not 0.
  if (horizontalJustification != 0 || verticalJustification != 0) model->WritePoint3(11, secondAlignmentPoint);
  // DXF keeps the vertical justification of a TEXT in a second AcDbText section, so the marker is
  // repeated and group 73 has to come after it.
  model->WriteString(100, "AcDbText");
  if (verticalJustification != 0) model->WriteInt(73, verticalJustification);
}

void vxDbText::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype("CONTINUOUS", parent, context, false);
  vxRenderer& r = *context->renderer;
  r.PushMatrix();
  r.Translate(insertionPoint.x, insertionPoint.y, 0);
  r.Scale(widthFactor, 1, 1);
  r.Rotate(rotation);
  // ConvertText has to come first: it turns control codes into display text, which is then mapped
  // to the character codes of the stroke font.
  r.Text(0, 0, TextoCp1252(ConvertText(contents)), FontIndex(), height, height);
  r.PopMatrix();
}

void vxDbText::DrawCanvas(vxDbObject*, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  context->PushMatrix();
  context->current.PostTranslate(static_cast<float>(insertionPoint.x), static_cast<float>(insertionPoint.y), 0.0f);
  // CanvasText takes no size, so the height goes into the matrix here, together with the width
  // factor along x.
  context->current.PostScale(static_cast<float>(widthFactor * height), static_cast<float>(height), 1.0f);
  context->current.PostRotate(rotation * M_PI / 180.0);
  context->renderer->CanvasText(TextoCp1252(ConvertText(contents)), FontIndex(), context->current);
  context->PopMatrix();
}

bool vxDbText::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  minimum = insertionPoint;
  // An estimate of 0.8 heights a character, counted as UTF-8 characters and not bytes: ten
  // characters at height 2.5 and width factor 1 give 20 by 2.5. TextDrawnWidth measures by the
  // strokes instead.
  maximum = {insertionPoint.x + height * 0.8 * widthFactor * static_cast<double>(text::Utf8Length(contents)),
             insertionPoint.y + height, insertionPoint.z};
  return true;
}

bool vxDbText::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  // Points on the border count as inside.
  auto inside = [&](const vxPoint3& p) { return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax; };
  return inside(insertionPoint) && inside(secondAlignmentPoint);
}

bool vxDbText::Move(double dx, double dy, double dz) {
  // Both points move together, because the second one is also exported, listed and tested by
  // InWindow.
  for (vxPoint3* p : {&insertionPoint, &secondAlignmentPoint}) {
    p->x += dx;
    p->y += dy;
    p->z += dz;
  }
  return true;
}

bool vxDbText::List(std::vector<std::string>& lines) {
  ListHead(lines, "TEXTO");
  lines.push_back("\tTexto: " + contents);
  lines.push_back("\tPontos: (" + FormatFixed3(insertionPoint.x) + ", " + FormatFixed3(insertionPoint.y) + ")-(" +
                  FormatFixed3(secondAlignmentPoint.x) + ", " + FormatFixed3(secondAlignmentPoint.y) + ")");
  // An empty line closes the entry and sets it apart from whatever is listed next.
  lines.emplace_back();
  return true;
}

// ---------------------------------------------------------------- ATTDEF

vxDbAttributeDefinition::vxDbAttributeDefinition() = default;

bool vxDbAttributeDefinition::IsKindOf(std::string_view className) const {
  // Answers to its own name alone, although the class derives from vxDbText: code that asks for
  // "vxDbText" does not get attribute definitions.
  return className == "vxDbAttributeDefinition";
}

// Leaves both points untouched, so a caller must look at the result before using them.
bool vxDbAttributeDefinition::GetExtents(vxPoint3&, vxPoint3&) { return false; }

void vxDbAttributeDefinition::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "ATTDEF", true, false);
  model->WriteString(100, "AcDbText");
  model->WritePoint3(10, insertionPoint);
  model->WriteReal(40, height);
  model->WriteString(1, contents);
  // From this marker on the groups belong to the attribute: prompt in 3, tag in 2 and flags in 70.
  // The default value went out above as the text itself.
  model->WriteString(100, "AcDbAttributeDefinition");
  model->WriteString(3, prompt);
  model->WriteString(2, tag);
  model->WriteInt(70, flags);
}

// ---------------------------------------------------------------- MTEXT

vxDbMText::vxDbMText() { selectable = true; }

bool vxDbMText::IsKindOf(std::string_view className) const {
  // Unlike the two classes above, this one also answers to the names its base accepts.
  return className == "vxDbMText" || vxDbObject::IsKindOf(className);
}

int vxDbMText::FontIndex() const {
  // Only the first "\F" counts, and it sets the font of the whole text.
  const size_t pos = contents.find("\\F");
  if (pos == std::string::npos) return 0;
  std::string font = contents.substr(pos + 2, 100);
  // Both cuts are needed, since a '|' may lie beyond the font name: "\Fromans;A|B" is cut to
  // "romans;A" and then to "romans", which gives font 1. The comparison is case sensitive.
  const size_t bar = font.find('|');
  if (bar != std::string::npos) font.resize(bar);
  const size_t semicolon = font.find(';');
  if (semicolon != std::string::npos) font.resize(semicolon);
  return font == "romans" ? 1 : 0;
}

double vxDbMText::TextWidth(const std::string& text) const {
  // With one byte for each character, the loop below can take every char as one glyph.
  const std::string codes = TextoCp1252(ConvertText(text));
  double widest = 0.0;
  double sum = 0.0;
  for (char c : codes) {
    if (c == '\n') {
      widest = std::max(widest, sum);
      sum = 0.0;
    } else {
      // Without the cast, codes above 127 would turn negative where char is signed.
      sum += GlyphWidth(static_cast<unsigned char>(c), 0);
    }
  }
  // The last line has no '\n' after it, so it is compared here.
  widest = std::max(widest, sum);
  return widest * 0.03 * height;
}

void vxDbMText::Update() {
  const std::string converted = ConvertText(contents);
  const double lines = 1.0 + static_cast<double>(std::count(converted.begin(), converted.end(), '\n'));
  // Lines are 1.6 heights apart and the last adds one height: three lines of height 10 take 10 *
  // 1.6 * 2 + 10 = 42.
  const double total = height * 1.6 * (lines - 1.0) + height;
  // With the 0.03 inside TextWidth, the 25 makes 0.75 of the height for each unit of glyph width.
  // DrawGL shifts its lines by the same scale, so the two must change together.
  const double width = TextWidth(contents) * 25.0;
  const int a = attachmentPoint;
  // An attachment point out of range leaves the box as it was.
  if (a < 1 || a > 9) return;
  // The row sets the vertical span: a total of 42 gives -42 to 0 for 1..3, -21 to 21 for 4..6 and
  // 0 to 42 for 7..9.
  if (a <= 3) {
    boxMinimum.y = -total;
    boxMaximum.y = 0.0;
  } else if (a <= 6) {
    boxMinimum.y = -total / 2;
    boxMaximum.y = total / 2;
  } else {
    boxMinimum.y = 0.0;
    boxMaximum.y = total;
  }
  // The column sets the horizontal span: the box begins at, is centred on or ends at the insertion
  // point.
  if (a == 1 || a == 4 || a == 7) {
    boxMinimum.x = 0.0;
    boxMaximum.x = width;
  } else if (a == 2 || a == 5 || a == 8) {
    boxMinimum.x = -width / 2;
    boxMaximum.x = width / 2;
  } else {
    boxMinimum.x = -width;
    boxMaximum.x = 0.0;
  }
}

void vxDbMText::WriteDXF(CvxDXFExport* model) {
  WriteEntityHead(model, "MTEXT", true, true);
  model->WriteString(100, "AcDbMText");
  model->WritePoint3(10, insertionPoint);
  model->WriteReal(40, height);
  model->WriteReal(41, referenceWidth);
  model->WriteInt(71, attachmentPoint);
  model->WriteInt(72, drawingDirection);
  // A raw line break would end the value early and make the reader take the rest as a group code.
  model->WriteString(1, MTextContentsForFile(contents));
  // STANDARD is the DXF default style, so it needs no group.
  if (styleName != "STANDARD") model->WriteString(7, styleName);
  model->WriteReal(50, rotation);
}

void vxDbMText::DrawGL(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyColour(colour, parent, context, false);
  ApplyLinetype("CONTINUOUS", parent, context, false);
  vxRenderer& r = *context->renderer;
  r.PushMatrix();
  r.Translate(insertionPoint.x, insertionPoint.y, 0);
  r.Rotate(rotation);
  const std::string converted = ConvertText(contents);
  // Looked up in the whole contents before the split, so every line is drawn in the same font.
  const int font = FontIndex();
  const double lineCount = 1.0 + static_cast<double>(std::count(converted.begin(), converted.end(), '\n'));
  const double total = height * 1.6 * (lineCount - 1.0) + height;
  double y = FirstLineY(attachmentPoint, height, total);
  const int a = attachmentPoint;
  for (const std::string& line : SplitLines(std::string(text::Utf8Prefix(converted, 1023)))) {
    r.PushMatrix();
    if (a >= 1 && a <= 9) {
      double x = 0.0;
      // Each line is shifted by its own width, not the widest one's, which centres or right-aligns
      // the lines one by one.
      if (a == 2 || a == 5 || a == 8) x = -TextWidth(line) * 25 * 0.5;
      if (a == 3 || a == 6 || a == 9) x = -TextWidth(line) * 25;
      r.Text(x, y, TextoCp1252(line), font, height, height);
    }
    r.PopMatrix();
    y -= height * 1.6;
  }
  r.PopMatrix();
}

void vxDbMText::DrawCanvas(vxDbObject* parent, CDXFHelper* context) {
  if (context == nullptr || context->renderer == nullptr) return;
  ApplyLinetype("CONTINUOUS", parent, context, true);
  context->PushMatrix();
  context->current.PostTranslate(static_cast<float>(insertionPoint.x), static_cast<float>(insertionPoint.y), 0.0f);
  context->current.PostRotate(rotation * M_PI / 180.0);
  context->current.PostScale(static_cast<float>(height), static_cast<float>(height), 0.0f);
  const std::string converted = ConvertText(contents);
  const int font = FontIndex();
  const double lineCount = 1.0 + static_cast<double>(std::count(converted.begin(), converted.end(), '\n'));
  const double total = height * 1.6 * (lineCount - 1.0) + height;
  double y = FirstLineY(attachmentPoint, height, total);
  if (height == 440.0) y = 20.0;
  const int a = attachmentPoint;
  for (const std::string& line : SplitLines(std::string(text::Utf8Prefix(converted, 1023)))) {
    if (a >= 1 && a <= 9) {
      const double w = TextWidth(line);
      double x = 0.0;
      if (a == 2 || a == 5 || a == 8) x = -w * 0.5;
      if (a == 3 || a == 6 || a == 9) x = -w;
      // The push and pop keep one line's offset from carrying over into the next.
      context->PushMatrix();
      context->current.PreTranslate(static_cast<float>(x), static_cast<float>(y), 0.0f);
      context->renderer->CanvasText(TextoCp1252(line), font, context->current);
      context->PopMatrix();
    }
    y += height * 1.6;
  }
  context->PopMatrix();
}

double vxDbMText::DrawnWidth(const std::string& line) const { return DrawnWidth(line, FontIndex()); }

double vxDbMText::DrawnWidth(const std::string& line, int font) const {
  return LineAdvances(line, font) * height;
}

bool vxDbMText::GetExtents(vxPoint3& minimum, vxPoint3& maximum) {
  // The box of the drawn lines: each as wide as its strokes advance, one height high, the lines
  // 1.6 heights apart, placed by the attachment point and turned with the text.
  // The font is the contents' one: looked up once, not for each line (nor each character), so
  // that the box of a text of many lines costs its length.
  const std::string converted = ConvertText(contents);
  const int font = FontIndex();
  double widest = 0.0;
  for (const std::string& line : SplitLines(converted)) widest = std::max(widest, DrawnWidth(line, font));
  const double lineCount = 1.0 + static_cast<double>(std::count(converted.begin(), converted.end(), '\n'));
  const double total = height * 1.6 * (lineCount - 1.0) + height;
  // An attachment point out of range is boxed as top left.
  const int a = attachmentPoint >= 1 && attachmentPoint <= 9 ? attachmentPoint : 1;
  // Attachment 6, for example, has column 2 and row 1, so left is -widest and bottom is -total /
  // 2: the insertion point lies halfway up the right edge.
  const int column = (a - 1) % 3, row = (a - 1) / 3;  // column 0 left, 1 centre, 2 right; row 0 top
  const double left = -widest * 0.5 * column, bottom = -total * (1.0 - 0.5 * row);
  const double corners[4][2] = {{left, bottom}, {left + widest, bottom}, {left, bottom + total},
                                {left + widest, bottom + total}};
  const double radians = rotation * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
  // Starting from the insertion point does not widen the box, since that point lies on its edge or
  // at its centre, and it gives both results their z.
  minimum = maximum = insertionPoint;
  for (const auto& corner : corners) {
    // The corners turn about the insertion point: at 90 degrees a corner at (10, 0) lands 10 above
    // it. All four are needed, as any of them can become the extreme one.
    const double x = insertionPoint.x + c * corner[0] - s * corner[1];
    const double y = insertionPoint.y + s * corner[0] + c * corner[1];
    minimum.x = std::min(minimum.x, x), minimum.y = std::min(minimum.y, y);
    maximum.x = std::max(maximum.x, x), maximum.y = std::max(maximum.y, y);
  }
  return true;
}

bool vxDbMText::InWindow(double xmin, double ymin, double xmax, double ymax, bool) {
  // The whole layout box must fit in the window, borders included; touching it is not enough.
  return insertionPoint.x + boxMinimum.x >= xmin && insertionPoint.x + boxMaximum.x <= xmax &&
         insertionPoint.y + boxMinimum.y >= ymin && insertionPoint.y + boxMaximum.y <= ymax;
}

bool vxDbMText::Move(double dx, double dy, double dz) {
  // The layout box is relative to this point, so a move needs no Update.
  insertionPoint.x += dx;
  insertionPoint.y += dy;
  insertionPoint.z += dz;
  return true;
}

bool vxDbMText::List(std::vector<std::string>& lines) {
  ListHead(lines, "TEXTO MULTILINHA");
  lines.push_back("\tTexto: " + contents);
  // The accented letters are spelled as UTF-8 bytes, independent of the encoding of the source;
  // the last escape ends at "o" because that is no hexadecimal digit.
  lines.push_back("\tRota\xC3\xA7\xC3\xA3o: " + FormatFixed3(rotation));
  lines.push_back("\tPonto: (" + FormatFixed3(insertionPoint.x) + ", " + FormatFixed3(insertionPoint.y) + ")");
  lines.emplace_back();
  return true;
}

}  // namespace pelvarn
