// Blocks of a drawing: opening and closing a block, the symbol blocks every drawing carries, the
// company logo, the anchor-bolt nut symbol and the view titles, and the three helpers of the DXF
// reader (linetype, old-style polyline and vertex).
#pragma once

#include "vuzarod/drawing/DraftingTarget.h"

namespace pelvarn {

class vxDbBlockTableRecord;

// Adds a BLOCK_RECORD named `name` and a BLOCK marker (name and second name `name`, code 67 from
// paperSpaceFlag, code 70 from flags); every object added afterwards belongs to the block until
// EndBlock. Returns the record.
vxDbBlockTableRecord* BeginBlock(CvxDXFExport& model, const std::string& name, bool paperSpaceFlag, int flags);

// Closes the block opened last: adds the ENDBLK, turns the objects after the last BLOCK_RECORD
// into its contents (space kind 3), computes its extents and, when `centre` is set, moves the
// contents so that the centre of their extents lies on the origin; then updates the drawing's
// extents.
void EndBlock(CvxDXFExport& model, bool centre);

// Adds an empty LTYPE record of that name unless one exists; true when it was added.
bool AddLinetype(CvxDXFExport& model, const std::string& name);

// An old-style POLYLINE and a VERTEX on the current layer of the drafting target.
void Add2dPolyline(vxDraftingTarget& drafting, int flags, int curveType, int colour, const std::string& linetypeName);
void Add2dVertex(vxDraftingTarget& drafting, double x, double y, double z, int flags, int colour);

// The blocks "nivel_ve" (level mark) and "nomepec2" (comment with three attributes).
void CreateSymbolBlocks(vxDraftingTarget& drafting);

// Imports `path` as the block "LOGO_EMPRESA"; when that fails, the drafting target builds its
// built-in logo block. True when the company logo was loaded.
bool LoadLogoBlock(vxDraftingTarget& drafting, const std::string& path);

// Half the width the anchor-bolt nut symbol is drawn across, in its size s (the bolt's diameter).
constexpr double kAnchorNutHalfWidth = 0.9444448222230709;

// The anchor-bolt nut symbol of size s centred at (x, y) on layer "CHU-CHUMBADOR".
void AddAnchorBoltSymbol(vxDraftingTarget& drafting, double x, double y, double size);

// A view title (TEXT on "REGUA140") and up to two lines under it (MTEXT on "REGUA80"), each only
// when not empty; the current layer is "REGUA80" afterwards.
void AddDrawingTitle(vxDraftingTarget& drafting, double x, double y, const std::string& title,
                     const std::string& line2, const std::string& line3, bool leftAligned);

}  // namespace pelvarn
