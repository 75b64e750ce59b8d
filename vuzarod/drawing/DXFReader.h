// Reading ASCII DXF files into a drawing: layers, new linetypes, the named blocks of the BLOCKS
// section and the entities of the ENTITIES section, each rebuilt through the drawing operations
// of the drafting target, so that imported objects are ordinary objects of the model.
#pragma once

#include "vuzarod/drawing/DraftingTarget.h"

namespace pelvarn {

// Reads the file into the drawing (asBlock false) or into a new block `blockName` centred on the
// origin (asBlock true). 1 when the file was read; 0, with the message "O arquivo não pode ser
// aberto..." and the drawing unchanged, when it cannot be loaded, is no DXF file, or has in its
// named blocks or entities a coordinate or length beyond 1e30 in magnitude; 0, with a message
// "O arquivo DXF não pode ser importado: ..." naming why and the drawing unchanged, when its
// blocks cannot be drawn whole: references that nest in a loop or deeper than the drawing draws
// (CDXFHelper::kMaxBlockDepth), or a block or the entities whose references, expanded, pass what
// a paint shows (CDXFHelper::kMaxDrawCalls primitives, each entity one; summed per block
// definition, never expanded). A named block
// of the file whose name the drawing already holds is not read again: the file's references use
// the existing block. An INSERT or DIMENSION naming a block the drawing lacks raises the model's
// vxDbException, with what was read so far left in the drawing.
int ImportDXF(vxDraftingTarget& drafting, const std::string& path, bool asBlock, const std::string& blockName);

// The block name is `name` or, when empty, the file name without folder and extension in upper
// case. With asBlock set and a block of that name in the drawing: true, nothing read. Otherwise
// false for a missing file, else ImportDXF(...) == 1.
bool ImportBlock(vxDraftingTarget& drafting, const std::string& path, bool asBlock, const std::string& name);

// The block name ImportBlock uses for a file when no name is given.
std::string BlockNameFromPath(const std::string& path);

}  // namespace pelvarn
