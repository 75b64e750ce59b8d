#pragma once
// The drafting interface: the one way the detailing library draws.
//
// A CCvDXFBase owns a drawing model (CvxDXFExport) and seeds it with what every drawing of the
// system carries: the viewport record, the linetypes, the layers, the text styles, the application
// id, the dimension styles, the standard blocks, the OBJECTS dictionaries and the two symbol blocks.
// It keeps the drawing state its operations share (the current layer, the polyline and hatch
// being built, the counter of dimension block names, the current dimension style) and offers:
//   - the primitives that add one object each (lines, rectangles, polylines, circles, arcs,
//     ellipses, filled figures, arrow heads, texts, hatches, block references);
//   - operations on ranges of the model delimited by LastObject markers (trim, hide, explode,
//     extents);
//   - dimensions, leaders, diameter marks and weld symbols;
//   - blocks (opening, closing, the built-in logo and the company logo).
//
// Drawing units are millimetres; colours are colour indexes (0 BYBLOCK, 256 BYLAYER); angles of
// arcs, texts and block references are degrees, ellipse parameters radians. Every object goes on
// the current layer unless said otherwise; several operations leave the current layer changed, so
// callers set their layer before each group of objects. One thread at a time; no locks.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DimensionReadings.h"
#include "vuzarod/drawing/DimensionTextIndex.h"
#include "vuzarod/drawing/DraftingTarget.h"

namespace pelvarn {

class vxDbBlockTableRecord;
class vxDbDimStyleTableRecord;
class vxDbPolyline;

// x lies in [xmin, xmax] and y in [ymin, ymax], borders included; a rectangle given with
// xmin > xmax (or ymin > ymax) contains nothing.
bool PointInRectangle(double x, double y, double xmin, double ymin, double xmax, double ymax);

// Even-odd test of (x, y) against the polygon of count points (x, y pairs, closed from the last
// point back to the first), casting a ray towards smaller x. A point at the height of a vertex
// gets no crossing from the two edges that meet there.
bool PointInPolygon(double x, double y, const vxPoint2* points, int count);

// The width a number takes on the sheet (a dimension's text, a hole's diameter): every character as
// wide as a digit of the stroke font, so that the layout does not depend on which fonts the program
// has loaded.
double DimensionTextWidth(const std::string& shown, double height);

// How far a leader's note, `width` wide, reaches from the leader's elbow along its shoulder, by the
// attachment AddLeader places it with (0 for an attachment that sets the note at the arrow's tip).
double LeaderNoteReach(int attachment, double width);

// Whether text `t` at `box` keeps at least half its gap clear of the boxes of the texts drawn but
// the one numbered `self` and, set beside its span over [from, to] along its dimension line (from
// the line's first end), stands over no span of theirs. Through `index` (filed with `drawn`) only
// the texts near it are tested, without one every text in order; the answer is the same.
bool DimensionTextClear(const std::vector<vxDimensionText>& drawn, vxDimensionTextIndex* index, std::size_t self,
                        const vxDimensionText& t, const vxTextBox& box, bool beside, double from, double to);

class CCvDXFBase : public vxDraftingTarget {
 public:
  // An empty model seeded with the default tables and blocks; the current layer is "REGUA80"
  // afterwards (the symbol blocks leave it there).
  CCvDXFBase();
  ~CCvDXFBase() override;
  CCvDXFBase(const CCvDXFBase&) = delete;
  CCvDXFBase& operator=(const CCvDXFBase&) = delete;

  // ---- state, layers, the model as a whole ----
  CvxDXFExport* Model() override { return model.get(); }
  // The current layer; an empty name gives "0". No LAYER record is looked up or created.
  void SetLayer(const std::string& layerName) override;
  std::string CurrentLayer() const override { return currentLayer; }
  // Finds the LAYER record of that exact name (case counts) or adds one, then sets its colour and
  // linetype. The current layer is not changed.
  void AddLayer(const std::string& layerName, int colour, const std::string& linetypeName) override;
  // The last object of the model, or null for an empty model: the marker before and after a part
  // for the range operations.
  vxDbObject* LastObject() const;
  int32_t ObjectCount() const;
  // Writes the whole model as a DXF file; an unwritable file gives the writer's message box and
  // false, never an exception. Writing changes no object and keeps the handle counter.
  bool SaveToFile(const std::string& path);
  // Deletes every object of the model and seeds it again with the default tables and blocks, so
  // that the dimension style and the viewport record the writer needs exist again; a polyline or
  // hatch being built is abandoned.
  void Clear();

  // ---- primitives ----
  void AddLine(double x1, double y1, double x2, double y2, int colour, const std::string& linetypeName) override;
  // Closed polyline (x1, y1), (x2, y1), (x2, y2), (x1, y2).
  void AddRectangle(double x1, double y1, double x2, double y2, int colour);
  // TRACE with the corners (x1, y1), (x2, y1), (x1, y2), (x2, y2): a filled rectangle.
  void AddSolidRectangle(double x1, double y1, double x2, double y2, int colour);
  // TRACE with the four corners in the order given.
  void AddSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                int colour) override;
  void AddCircle(double x, double y, double radius, int colour) override;
  // A filled dot: closed polyline through (x - size/2, y) and (x + size/2, y), bulge 1 at both,
  // constant width size.
  void AddSolidCircle(double x, double y, double size, int colour);
  void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
              int colour) override;
  // Major-axis end point (ax, ay) relative to the centre; parameters in radians.
  void AddEllipse(double cx, double cy, double ax, double ay, double ratio, double startParameter,
                  double endParameter, int colour) override;
  // An empty text adds nothing; the second alignment point is (x + 10, y, 0).
  void AddText(double x, double y, const std::string& text, double height, double widthFactor,
               int horizontalAlignment, int verticalAlignment, const std::string& styleName, int colour,
               double rotation) override;
  // MTEXT with linetype "BYLAYER", attachment 1..9 (top left .. bottom right), laid out before it
  // is added.
  void AddMText(double x, double y, const std::string& text, double height, int colour, int attachment,
                double rotation, const std::string& styleName) override;
  // closed: 1 closed, 0 open. The polyline being built must stay the last object of the model
  // until EndPolyline.
  void BeginPolyline(int closed, int colour, double width, const std::string& linetypeName) override;
  // Appends a vertex to the polyline being built; nothing when none is being built.
  void AddVertex(double x, double y, double bulge) override;
  // The polyline's constant width becomes `width`; the polyline state ends in every case.
  void EndPolyline(double width) override;
  // HATCH over the rectangle (x1, y1)-(x2, y2) (its first loop); the hatch state is not touched.
  void AddHatch(double x1, double y1, double x2, double y2, const std::string& pattern, int colour);
  // HATCH with one empty loop; loops and arc edges follow until EndHatch. Other objects may be
  // added in between: the hatch being built is the last hatch of the model.
  void BeginHatch(const std::string& pattern, int colour);
  void AddHatchLoop();
  void AddHatchArcEdge(double cx, double cy, double radius, double startAngle, double endAngle,
                       bool counterClockwise);
  void EndHatch();
  // INSERT of the named block on layer "0" (whatever the current layer), colour 256; it copies
  // the block's extents when they are not zero. A missing block raises the model's vxDbException
  // and adds nothing.
  void InsertBlock(const std::string& blockName, double x, double y, double z, double scaleX, double scaleY,
                   double scaleZ, double rotation, const std::string& linetypeName, bool attributesFollow,
                   bool shortForm) override;
  void AddAttributeDefinition(double x, double y, double z, double height, const std::string& prompt,
                              const std::string& tag, int flags) override;
  // SEQEND on layer "0".
  void AddSequenceEnd() override;
  // A filled triangle (TRACE) with its tip at (x1, y1) pointing from (x2, y2), `size` long and
  // size/3 wide; the centre of its base goes to baseX, baseY when given. Two equal points give a
  // triangle of no size with its base at the tip.
  void AddArrowHead(double x1, double y1, double x2, double y2, double size, int colour, double* baseX,
                    double* baseY);

  // ---- ranges of objects ----
  // A range runs from the object after `after` (the first object when `after` is null or not in
  // the model) to `upTo` (the end of the list when null).
  //
  // Lines of the range outside blocks: erased when both ends lie in the rectangle, cut at its
  // border when one end does; polylines with a vertex inside are exploded first (an erased one,
  // exploded by an earlier trim, is not exploded again). True when a line end was moved to the
  // border.
  bool TrimInRectangle(vxDbObject* after, vxDbObject* upTo, double xmin, double ymin, double xmax, double ymax);
  // Replaces an LWPOLYLINE by straight lines (colour 256, "BYLAYER", on its layer) that stand right
  // after it, and erases it; any other object is left alone. The current layer is kept.
  void ExplodePolyline(vxDbObject* object);
  // The same as TrimInRectangle for a polygon of at least 3 points; a line crossing the polygon
  // with both ends outside is split and its inner pieces dropped. Leaves the current layer at the
  // layer of the last line split that way.
  bool TrimInPolygon(vxDbObject* after, vxDbObject* upTo, const vxPoint2* points, int count);
  // Moves what lies inside the rectangle of the range's lines and polylines to "L-HIDDEN",
  // splitting lines at its border (objects inside blocks are left alone). Leaves the current
  // layer changed.
  bool HideInRectangle(vxDbObject* after, vxDbObject* upTo, double xmin, double ymin, double xmax, double ymax);
  bool HideInRectangleByIndex(int first, int last, double xmin, double ymin, double xmax, double ymax);
  // Width and height of the extents of the range's objects (on the layer, when one is given);
  // false, outputs untouched, when none has extents.
  bool GetExtents(vxDbObject* after, vxDbObject* upTo, double& width, double& height,
                  const char* layerFilter = nullptr);
  bool GetExtentsByIndex(int first, int last, double& width, double& height, const char* layerFilter,
                         vxPoint3* minimum, vxPoint3* maximum);
  // Appends every object outside block contents whose layer is exactly that name (table records
  // and erased objects included); returns the list's size afterwards.
  int32_t GetObjectsOnLayer(std::vector<vxDbObject*>& list, const std::string& layerName);
  // Moves the last object of the model to the position; nothing for a negative position or a
  // model of fewer than two objects.
  void MoveLastObjectTo(int position);

  // ---- dimensions ----
  // Linear dimension between (x1, y1) and (x2, y2) with its dimension line at `offset` along the
  // left normal of the direction from the first point to the second: type 1 aligned, 2 vertical,
  // 3 horizontal; other types, and measured values below 0.01 (0.001 horizontal), above 1e30 or
  // not a number, add nothing. swap exchanges the points first. An empty text shows the span in
  // whole millimetres as the drawing's readings give it (DimensionReadings.h), and a whole number
  // given holds its span for the others. Sizes follow the detailing mode and the scale.
  void AddDimension(double offset, double x1, double y1, double x2, double y2, int colour, int type, bool swap,
                    const std::string& text, double scale);
  // Angle at (cx, cy) from the leg through (x1, y1) counter-clockwise to the leg through
  // (x2, y2), drawn at the radius (kept above 12.5 by the callers).
  void AddAngularDimension(double radius, double cx, double cy, double x1, double y1, double x2, double y2,
                           int colour);

  // ---- leaders and symbols ----
  // Arrow at (x1, y1), leader to the elbow (x2, y2) and, for a text that is not empty, the note
  // placed by the attachment (4, 6, 7, 9 with a shoulder; others at the arrow tip), all in a
  // block "LEADER_<number>" of its own inserted at (x1, y1). Leaves the current layer at "0".
  void AddLeader(double x1, double y1, double x2, double y2, int colour, const std::string& text, double height,
                 int textColour, int attachment);
  // Rhombus with the diameter sign and the diameter as a whole number, centred at (x, y).
  void AddDiameterMark(double x, double y, double diameter, bool signLeft);
  // Weld symbol whose reference line starts at (x, y): type 0 fillet, 1 fillet all around,
  // 2 bevel, 3 fillet on both sides, other: reference line only. factor scales the mode-AC
  // reference line, tail and all-around symbol.
  void AddWeldSymbol(double x, double y, bool leftward, int type, double size, double factor);
  // A leader without text from (x1, y1) to (x2, y2) and the weld symbol there (factor 1.3).
  void AddWeldLeader(double x1, double y1, double x2, double y2, bool leftward, int type, double size);

  // ---- blocks ----
  // A BLOCK_RECORD and a BLOCK marker; everything added until EndBlock is the block's content.
  vxDbBlockTableRecord* BeginBlock(const std::string& name, bool paperSpace, int blockFlags);
  // Closes the block opened last (computes its extents; centre moves its content onto the origin).
  void EndBlock(bool centre);
  // "*D" followed by blockCounter, which then goes up by one.
  std::string NextDimensionBlockName();
  // The built-in logo block "LOGO_CORVANE" (about 50.8 x 8.0, base point at its lower left).
  void CreateLogoBlock() override;
  // The company logo from a DXF file as the block "LOGO_EMPRESA"; when the path is empty, the file
  // is missing or the reader refuses it, the built-in logo instead (a half-read company block is
  // removed first). Never raises for a bad logo file.
  void LoadLogoBlock(const std::string& path);
  // The symbol blocks "nivel_ve" and "nomepec2"; leaves the current layer at "REGUA80".
  void CreateSymbolBlocks();
  bool AddLinetype(const std::string& name);
  void Add2dPolyline(int flags, int curveType, int colour, const std::string& linetypeName);
  void Add2dVertex(double x, double y, double z, int flags, int colour);
  void AddAnchorBoltSymbol(double x, double y, double size);
  void AddDrawingTitle(double x, double y, const std::string& title, const std::string& line2,
                       const std::string& line3, bool leftAligned);
  // Reads a DXF file into the drawing, or as a block (see ImportBlock of the reader).
  bool ImportBlock(const std::string& path, bool asBlock, const std::string& name);

  // ---- selection editing ----
  int SelectEntities(double x1, double y1, double x2, double y2, int kind, uint8_t value);
  int SelectionResult() const { return 0; }
  std::vector<vxDbObject*> GetSelection() const;
  int MoveSelection(double dx, double dy, double dz);
  int ScaleSelection(double baseX, double baseY, double baseZ, double factor);
  int ListSelection(std::vector<std::string>& lines);
  int EraseSelection();

  // ---- state ----
  bool polylineOpen = false;
  bool hatchOpen = false;
  std::string currentLayer = "0";
  int32_t blockCounter = 0;                   // number of the next "*D" dimension block
  vxDbDimStyleTableRecord* dimStyle = nullptr;  // the current dimension style, a record of the model
  int32_t leaderCounter = 0;                  // lowest number the next "LEADER_" block may take
  // What the drawing left out or drew past its part and must say so (a hole off its plate, a hole
  // over a plate's border): one line each, for the window's command line and the batch run's
  // error stream.
  std::vector<std::string> omissionNotes;
  // The dimension texts drawn so far: a new dimension text keeps clear of them and stands over no
  // span of theirs.
  std::vector<vxDimensionText> dimensionTexts;
  vxDimensionTextIndex dimensionIndex;  // of dimensionTexts
  vxDimensionReadings dimensionReadings;  // what the measured ones of dimensionTexts read
  std::unique_ptr<CvxDXFExport> model;

 private:
  // Appends the default tables, blocks and dictionaries to the (empty) model.
  void Seed();
  // The polyline being built, or null.
  vxDbPolyline* OpenPolyline() const;
  // The position after `after` (0 when null or absent) and the position of `upTo` (the object
  // count when null, -1 when absent).
  int RangeFirst(vxDbObject* after) const;
  int RangeLast(vxDbObject* upTo) const;
  std::string NextLeaderBlockName();
  // The texts set beside their spans that the span of a new dimension comes to lie under go back
  // over their own spans (CvDXFDimensions.cpp).
  void MoveTextsOffSpan(const vxDimensionText& span);
  vxDbObject* ObjectWithHandle(uint32_t handle) const;
};

}  // namespace pelvarn
