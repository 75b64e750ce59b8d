// The built-in logo block "LOGO_CORVANE" that the title block of every drawing inserts when no
// company logo file can be read. The outline is fixed data: the word in plain stroke letters
// after a small rounded mark, in polylines (straight and arc segments), lines and arcs, stored at
// twice the drawn size. Drawn at half size it lies in the first quadrant from the base point,
// about 50.8 wide and 8.0 high, the size the title block is laid out for.

#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {

namespace {

constexpr double kEscalaLogo = 0.5;

struct LogoVertex {
  double x;
  double y;
  double bulge;  // of the segment that starts here; not scaled
};

enum class LogoKind { Polyline, Line, Arc };

// A polyline takes `count` vertices from `first`; a line has its ends in values[0..3]; an arc has
// centre, radius and start and end angles (degrees, not scaled) in values[0..4].
struct LogoItem {
  LogoKind kind;
  bool closed;
  int first;
  int count;
  double values[5];
};

constexpr LogoVertex kLogoVertices[] = {
    {1.0, 6.5, 0.0},
    {4.0, 6.5, 0.0},
    {2.5, 9.5, 0.0},
    {17.6, 16.0, 0.0},
    {12.1, 16.0, 0.41421356237309503},
    {6.6, 10.5, 0.0},
    {6.6, 5.5, 0.41421356237309503},
    {12.1, 0.0, 0.0},
    {17.6, 0.0, 0.0},
    {26.1, 16.0, 0.41421356237309503},
    {20.6, 10.5, 0.0},
    {20.6, 5.5, 0.41421356237309503},
    {26.1, 0.0, 0.41421356237309503},
    {31.6, 5.5, 0.0},
    {31.6, 10.5, 0.41421356237309503},
    {34.6, 0.0, 0.0},
    {34.6, 16.0, 0.0},
    {40.6, 16.0, -1.0},
    {40.6, 8.0, 0.0},
    {34.6, 8.0, 0.0},
    {48.6, 16.0, 0.0},
    {54.1, 0.0, 0.0},
    {59.6, 16.0, 0.0},
    {62.6, 0.0, 0.0},
    {68.1, 16.0, 0.0},
    {73.6, 0.0, 0.0},
    {76.6, 0.0, 0.0},
    {76.6, 16.0, 0.0},
    {87.6, 0.0, 0.0},
    {87.6, 16.0, 0.0},
    {101.6, 16.0, 0.0},
    {90.6, 16.0, 0.0},
    {90.6, 0.0, 0.0},
    {101.6, 0.0, 0.0},
};

constexpr LogoItem kLogoItems[] = {
    {LogoKind::Line, false, 0, 0, {0.136, 5.5, 4.864, 5.5, 0.0}},  // mark: bottom
    {LogoKind::Arc, false, 0, 0, {4.864, 5.636, 0.136, 270.0, 0.0}},  // mark: lower right corner
    {LogoKind::Line, false, 0, 0, {5.0, 5.636, 5.0, 10.364, 0.0}},  // mark: right
    {LogoKind::Arc, false, 0, 0, {4.864, 10.364, 0.136, 0.0, 90.0}},  // mark: upper right corner
    {LogoKind::Line, false, 0, 0, {4.864, 10.5, 0.136, 10.5, 0.0}},  // mark: top
    {LogoKind::Arc, false, 0, 0, {0.136, 10.364, 0.136, 90.0, 180.0}},  // mark: upper left corner
    {LogoKind::Line, false, 0, 0, {0.0, 10.364, 0.0, 5.636, 0.0}},  // mark: left
    {LogoKind::Arc, false, 0, 0, {0.136, 5.636, 0.136, 180.0, 270.0}},  // mark: lower left corner
    {LogoKind::Polyline, true, 0, 3, {}},  // mark: triangle
    {LogoKind::Polyline, false, 3, 6, {}},  // C
    {LogoKind::Polyline, true, 9, 6, {}},  // O
    {LogoKind::Polyline, false, 15, 5, {}},  // R
    {LogoKind::Line, false, 0, 0, {40.6, 8.0, 45.6, 0.0, 0.0}},  // R: leg
    {LogoKind::Polyline, false, 20, 3, {}},  // V
    {LogoKind::Polyline, false, 23, 3, {}},  // A
    {LogoKind::Line, false, 0, 0, {65.00625, 7.0, 71.19375, 7.0, 0.0}},  // A: bar
    {LogoKind::Polyline, false, 26, 4, {}},  // N
    {LogoKind::Polyline, false, 30, 4, {}},  // E
    {LogoKind::Line, false, 0, 0, {90.6, 8.0, 98.6, 8.0, 0.0}},  // E: middle bar
};


}  // namespace

void CCvDXFBase::CreateLogoBlock() {
  BeginBlock("LOGO_CORVANE", true, 0);
  SetLayer("0");
  const double s = kEscalaLogo;
  for (const LogoItem& item : kLogoItems) {
    const double* v = item.values;
    switch (item.kind) {
      case LogoKind::Polyline:
        BeginPolyline(item.closed ? 1 : 0, 256, 0.0, "BYLAYER");
        for (int i = item.first; i < item.first + item.count; ++i)
          AddVertex(s * kLogoVertices[i].x, s * kLogoVertices[i].y, kLogoVertices[i].bulge);
        EndPolyline(0.0);
        break;
      case LogoKind::Line:
        AddLine(s * v[0], s * v[1], s * v[2], s * v[3], 256, "BYLAYER");
        break;
      case LogoKind::Arc:
        AddArc(s * v[0], s * v[1], 0.0, s * v[2], v[3], v[4], 256);
        break;
    }
  }
  EndBlock(false);
}

}  // namespace pelvarn
