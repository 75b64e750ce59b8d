// The render context through which every object draws itself, and the colour table of the 256
// colour indexes.
#pragma once

#include "vuzarod/drawing/Renderer.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace pelvarn {

class CvxDXFExport;
class vxDbObject;
class vxDbLayerTableRecord;
class vxDbLinetypeTableRecord;
class vxDbBlockBegin;

// The colour table: red in the low byte, then green, then blue.
uint32_t ColourTableEntry(int index);  // the entry of the index's low byte
// Sets the renderer's colour to the entry of the index's low byte (alpha 1).
void CorGL(vxRenderer& renderer, int index);
// The entry of the index's low byte as a canvas colour (0x00BBGGRR).
uint32_t CorCanvas(int index);
// The index with which entity colour 7 is drawn on screen; the window sets it at each paint from
// the background (0 on a light background, 0xFFFFFF, whose low byte selects white, on a dark one).
void SetColour7Substitute(int index);
int Colour7Substitute();
// What the window sets for a background colour 0x00BBGGRR.
int Colour7SubstituteForBackground(uint32_t background);

class CDXFHelper {
public:
  CDXFHelper();
  ~CDXFHelper();
  CDXFHelper(const CDXFHelper&) = delete;
  CDXFHelper& operator=(const CDXFHelper&) = delete;

  // Shows a drawing: the model's object list, and the layer, linetype and block-marker lists
  // filled from it.
  void Attach(CvxDXFExport* shownModel);

  // The colour of the layer record of that name (cache first, then the model); 6 when none.
  int LayerColour(const std::string& layerName);
  // The linetype of the first layer record of that name in the cache; "CONTINUOUS" otherwise.
  std::string LayerLinetype(const std::string& layerName) const;

  void PushMatrix();
  void PopMatrix();

  // The list position of a block's start: its BLOCK marker in the block list, else the first
  // object named so; -1 when neither exists.
  int BlockStartIndex(const std::string& blockName) const;

  std::vector<vxDbLayerTableRecord*> layers;
  std::vector<vxDbLinetypeTableRecord*> linetypes;
  std::vector<vxDbBlockBegin*> blocks;
  CvxDXFExport* model = nullptr;
  CMath current;             // 4 x 4, identity after construction
  std::vector<CMath> stack;  // newest last
  vxRenderer* renderer = nullptr;
  double zoom = 1.0;  // pixels per drawing unit
  // The one pen a canvas draws with (0x00BBGGRR), which a block reference takes up again for its
  // contents: black on paper, the window's colour 7 where the window draws without OpenGL.
  static constexpr uint32_t kPenOnPaper = 0x000000;
  uint32_t canvasPen = kPenOnPaper;
  // Draws the drawing's entities (not erased, outside blocks) in list order through this context,
  // on screen (DrawGL) or on a canvas (DrawCanvas). All references of the drawing together draw
  // at most kMaxBlockObjects objects through their blocks: many references to a block that
  // nests deep would otherwise each spend the whole budget at every paint.
  // The paint as a whole costs at most kMaxDrawCalls of the renderer's work (DrawWork): a block
  // reference whose contents, nested references multiplied out, would not fit in what is left is
  // not drawn at all (its cost is summed over the block definitions, never by expanding them), and
  // the walk stops once the budget is spent. False when something was left out (drawingCut).
  bool DrawEntities(CvxDXFExport& shownModel, bool canvas);

  // The renderer's work of one call: one, and one more per character of a text or point of a
  // polygon (a stroke text costs its characters).
  static constexpr long kMaxDrawCalls = 5000000;
  long drawCalls = 0;       // the work of the current DrawEntities so far
  bool drawingCut = false;  // the last DrawEntities left something out
  // Within DrawEntities: whether one reference to the block, drawn at the current nesting depth,
  // fits in the budget left; marks the drawing cut when it does not.
  bool BlockFits(const std::string& blockName, bool canvas);
  // The work of drawing the block's contents with `levels` nesting levels left: the objects'
  // own work plus, for each nested reference, its block's cost one level down (kMaxDrawCalls + 1
  // for anything beyond the budget). Remembered per block and level for one DrawEntities.
  long BlockDrawCost(const std::string& blockName, int levels, bool canvas);

  // The blocks whose contents are being drawn, outermost first: a block is drawn at most once on
  // a path (a block that holds itself draws once), nesting stops at kMaxBlockDepth, and the
  // drawing (within DrawEntities; one reference drawn alone otherwise) draws at most
  // kMaxBlockObjects objects through its blocks (blocks that each insert the next twice would
  // otherwise double the work at every level).
  std::vector<std::string> blockPath;
  int blockDepth = 0;
  long blockObjectsDrawn = 0;
  bool drawingEntities = false;  // inside DrawEntities: the budget is the drawing's
  static constexpr int kMaxBlockDepth = 32;
  static constexpr long kMaxBlockObjects = 250000;

private:
  long ObjectDrawCost(vxDbObject* object, bool canvas);
  std::unordered_map<const vxDbObject*, int> markerIndex;
  std::unordered_map<std::string, std::vector<long>> blockCosts_;  // per level, -1 not yet known
  std::unordered_map<const vxDbObject*, long> objectCosts_;
  std::vector<std::string> costPath_;  // blocks whose cost is being summed, against cycles
};

}  // namespace pelvarn
