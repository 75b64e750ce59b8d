// Leaders, diameter marks and weld symbols. Their sizes are fixed drawing units, chosen for a plot
// at 1:10; only the leader's arrow and shoulder and the weld symbol's reference line, tail note
// and all-around symbol depend on the detailing mode.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbText.h"

namespace pelvarn {

namespace {

// A weld is shown in whole millimetres, never smaller than the size the verification checked: the
// size is rounded up. A single-precision size within this much of a whole millimetre is that
// millimetre (6 computed as 6.0000002), not the next one.
constexpr double kFolgaDoFilete = 1e-3;  // mm

std::string WeldSizeText(double size) { return text::FormatFloat(std::ceil(size - kFolgaDoFilete), "0."); }

// Leader: arrow size and shoulder length (the horizontal landing beyond the text width).
constexpr double kSetaAC = 35.0;
constexpr double kSetaOutros = 25.0;
constexpr double kOmbroAC = 350.0;
constexpr double kOmbroOutros = 75.0;

// Where the note stands relative to the elbow (dx, dy) and which way the shoulder runs, per MTEXT
// attachment point.
struct LeaderPlacement {
  int attachment;
  int shoulderDirection;  // +1 to the right, -1 to the left
  double textDx;          // text insertion point relative to the elbow
  double textDy;
};

constexpr LeaderPlacement kLeaderPlacements[] = {
    {4, +1, 0.0, 0.0},     // middle left
    {6, -1, -90.0, 0.0},   // middle right
    {7, +1, 20.0, 12.5},   // bottom left
    {9, -1, -90.0, 12.5},  // bottom right
};

const LeaderPlacement* PlacementOf(int attachment) {
  for (const LeaderPlacement& p : kLeaderPlacements)
    if (p.attachment == attachment) return &p;
  return nullptr;
}

// Diameter mark: half-diagonal of the rhombus and place of the diameter sign.
constexpr double kMeiaDiagonal = 32.6753;
constexpr double kSinalDx = 40.1015;
constexpr double kSinalDy = 19.2171;
constexpr double kAlturaDoDiametro = 20.0;  // the value's height, where it fits between the side corners

// Weld symbol, other modes: reference line and tail.
constexpr double kReferencia = 100.0;
constexpr double kCauda = 14.1421;
// Mode AC: reference line and tail scaled by the factor.
constexpr double kReferenciaAC = 120.0;
// The symbol: its vertical leg stands this far along the reference line, with this height and
// slope run.
constexpr double kSimboloDx = 47.3501;
constexpr double kSimboloAltura = 21.7747;
constexpr double kSimboloLargura = 25.2791;
// Mode AC, all around.
constexpr double kSimboloACDx = 55.3501;
constexpr double kSimboloACAltura = 28.7747;
constexpr double kSimboloACLargura = 30.2791;
constexpr double kCirculoAC = 15.0;
constexpr double kCirculo = 5.0;
constexpr double kNotaCauda = 133.0;

constexpr int kFilete = 0;
constexpr int kFileteContorno = 1;
constexpr int kBisel = 2;
constexpr int kFileteDuplo = 3;

}  // namespace

double LeaderNoteReach(int attachment, double width) {
  const LeaderPlacement* placement = PlacementOf(attachment);
  if (placement == nullptr) return 0.0;
  return placement->shoulderDirection * placement->textDx + width;
}

std::string CCvDXFBase::NextLeaderBlockName() {
  // The object count names the leader as before, but objects removed from the model could make
  // a count repeat: the number never goes below the last one used and skips names in use.
  long number = std::max<long>(ObjectCount(), leaderCounter);
  while (model->BlockExists("LEADER_" + std::to_string(number))) ++number;
  leaderCounter = static_cast<int32_t>(number + 1);
  return "LEADER_" + std::to_string(number);
}

void CCvDXFBase::AddLeader(double x1, double y1, double x2, double y2, int colour, const std::string& text,
                           double height, int textColour, int attachment) {
  const bool ac = ModoVuzarodmento == kModoAC;
  const std::string name = NextLeaderBlockName();
  BeginBlock(name, true, 0);
  SetLayer("0");

  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double bx = 0.0, by = 0.0;
  AddArrowHead(0.0, 0.0, dx, dy, ac ? kSetaAC : kSetaOutros, colour, &bx, &by);
  const double shoulder = ac ? kOmbroAC : kOmbroOutros;

  vxDbMText* note = nullptr;
  if (!text.empty()) {
    auto mtext = std::make_unique<vxDbMText>();
    mtext->colour = textColour;
    mtext->height = height;
    mtext->contents = text;
    mtext->attachmentPoint = attachment;
    mtext->linetype = "BYLAYER";
    mtext->Update();
    note = mtext.get();
    model->AddObject(std::move(mtext));
  }

  BeginPolyline(0, colour, 0.0, "BYLAYER");
  AddVertex(bx, by, 0.0);
  AddVertex(dx, dy, 0.0);
  if (note != nullptr) {
    const double w = note->TextWidth(text);
    if (const LeaderPlacement* placement = PlacementOf(attachment)) {
      AddVertex(dx + placement->shoulderDirection * (shoulder + w), dy, 0.0);
      note->insertionPoint = {dx + placement->textDx, dy + placement->textDy, 0.0};
    } else {
      note->insertionPoint = {0.0, 0.0, 0.0};  // at the arrow tip
    }
  }
  EndPolyline(0.0);
  EndBlock(false);

  InsertBlock(name, x1, y1, 0.0, 1.0, 1.0, 1.0, 0.0, "CONTINUOUS", false, false);
}

void CCvDXFBase::AddDiameterMark(double x, double y, double diameter, bool signLeft) {
  SetLayer("0");
  BeginPolyline(1, 4, 0.0, "BYLAYER");
  AddVertex(x + kMeiaDiagonal, y, 0.0);
  AddVertex(x, y + kMeiaDiagonal, 0.0);
  AddVertex(x - kMeiaDiagonal, y, 0.0);
  AddVertex(x, y - kMeiaDiagonal, 0.0);
  EndPolyline(0.0);
  if (signLeft)
    AddMText(x - kSinalDx, y + kSinalDy, "%%c", 25.4, 4, 7, 0.0, "STANDARD");
  else
    AddMText(x + kSinalDx, y + kSinalDy, "%%c", 25.4, 4, 9, 0.0, "STANDARD");
  // The diameter as it is drawn, to the hundredth: a 14.5 mm hole reads 14.5, a 20.55 mm hole
  // (a 19.05 mm bolt's) 20.55. The value stands within the rhombus's side corners, where a leader
  // or a note's line meets the mark: a value wider than the diagonal at its height (measured as a
  // dimension's number) is set smaller, so that no line runs into its digits.
  const std::string value = text::FormatFloat(diameter, "0.##");
  const double width = DimensionTextWidth(value, kAlturaDoDiametro);
  const double height = width > 2 * kMeiaDiagonal ? kAlturaDoDiametro * 2 * kMeiaDiagonal / width : kAlturaDoDiametro;
  AddMText(x, y, value, height, 256, 5, 0.0, "STANDARD");
}

void CCvDXFBase::AddWeldSymbol(double x, double y, bool leftward, int type, double size, double factor) {
  const bool ac = ModoVuzarodmento == kModoAC;
  const double dir = leftward ? -1.0 : 1.0;
  const double f = factor;

  SetLayer("DIM-1");
  if (!ac) AddMText(x + kNotaCauda * dir, y, "TIP", 15.0, 256, 5, 0.0, "STANDARD");

  SetLayer("G-SIMBOLO");
  const int referenceColour = ac ? 255 : 256;
  const double reference = ac ? kReferenciaAC * f : kReferencia;
  const double tail = ac ? kCauda * f : kCauda;
  const double tailEnd = x + (reference + tail) * dir;
  AddLine(x, y, x + reference * dir, y, referenceColour, "BYLAYER");
  AddLine(x + reference * dir, y, tailEnd, y + tail, referenceColour, "BYLAYER");
  AddLine(x + reference * dir, y, tailEnd, y - tail, referenceColour, "BYLAYER");

  // The symbol itself is not mirrored: its vertical leg is on its left on either side.
  const double p = x + kSimboloDx * dir;
  const double t = x + kSimboloACDx * f * dir;
  const auto fillet = [&] {
    AddLine(p, y, p, y - kSimboloAltura, 256, "BYLAYER");
    AddLine(p, y - kSimboloAltura, p + kSimboloLargura, y, 256, "BYLAYER");
  };
  switch (type) {
    case kFilete:
      fillet();
      break;
    case kFileteContorno:
      if (ac) {
        AddLine(t, y, t, y - kSimboloACAltura * f, 255, "BYLAYER");
        AddLine(t, y - kSimboloACAltura * f, t + kSimboloACLargura * f, y, 255, "BYLAYER");
        AddCircle(x, y, kCirculoAC, 255);
      } else {
        fillet();
        AddCircle(x, y, kCirculo, 256);
      }
      break;
    case kBisel:
      AddLine(p, y, p, y - kSimboloAltura, 256, "BYLAYER");
      AddLine(p, y, p + kSimboloLargura, y - kSimboloAltura, 256, "BYLAYER");
      break;
    case kFileteDuplo:
      AddLine(p, y + kSimboloAltura, p, y - kSimboloAltura, 256, "BYLAYER");
      AddLine(p, y - kSimboloAltura, p + kSimboloLargura, y, 256, "BYLAYER");
      AddLine(p, y + kSimboloAltura, p + kSimboloLargura, y, 256, "BYLAYER");
      break;
    default:
      return;  // reference line only
  }

  SetLayer("DIM-1");
  const std::string sizeText = WeldSizeText(size);
  if (type == kFileteContorno && ac)
    AddMText(t - 23.8216, y - 22.0626 * f, sizeText, 30.0, 4, 5, 0.0, "STANDARD");
  else
    AddMText(p - 16.8216, y - 15.0626, sizeText, 15.0, 256, 5, 0.0, "STANDARD");
}

void CCvDXFBase::AddWeldLeader(double x1, double y1, double x2, double y2, bool leftward, int type, double size) {
  AddLeader(x1, y1, x2, y2, 255, "", 25.0, 256, 7);
  AddWeldSymbol(x2, y2, leftward, type, size, 1.3);
}

}  // namespace pelvarn
