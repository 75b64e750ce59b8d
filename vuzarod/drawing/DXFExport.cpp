/*
 * Keeps the objects of one drawing in an ordered list and writes that list as DXF text. The list
 * functions hand out handles and keep a lazily built name index, which look-ups use and list
 * changes other than appends drop. Saving runs through WriteSections: it sets the output buffer,
 * writes the sections in a fixed order, and passes the text on in pieces to a flush function,
 * either a string or a file. The order matters, because WriteHeader refreshes the extents and the
 * viewport record that a later section writes, and WriteBlocks marks the objects that
 * WriteEntities must then pass over. Objects write their own group codes through the printers
 * here, which share the same buffer.
 */
#include "vuzarod/drawing/DXFExport.h"

#include "vuzarod/drawing/DXFText.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbHatch.h"
#include "vuzarod/drawing/DbTables.h"
#include "platform/sys/AtomicFile.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pelvarn {

namespace {

// Tells WriteHeader where a variable's value comes from: the constants of its row (Text, Int, Real
// and the point kinds) or the state of the drawing at the time of writing, such as its extents,
// limits, scales, version and handles.
enum class Kind {
  Text, Int, Real, Point2, Point3, AcadVersion, MaintenanceVersion, ExtMin, ExtMax, LimMin, LimMax, PaperBase, HandSeed, PlotScale,
  DimensionScale
};

// One header row: the variable name, its group code and its value. Which value fields count
// depends on the kind: text for Text, a for Int and Real, a to c for points; the kinds computed
// from the drawing ignore them.
struct HeaderVariable {
  const char* name;
  int code;
  Kind kind;
  const char* text = "";
  // An Int value is also held in a and cast to int32_t when written, so it must be a whole number
  // within that range.
  double a = 0.0, b = 0.0, c = 0.0;
};

// Gives $PEXTMIN and $PEXTMAX an inverted box, with the minimum at +1e20 and the maximum at -1e20,
// meaning that it holds nothing. An infinity could not serve here, since WriteReal throws on it.
constexpr double kBig = 100000000000000000000.0;

// Drawings are in millimetres: the metric measurement system and millimetres as insertion units.
constexpr double kMetric = 1;
constexpr double kMillimetres = 4;

// The HEADER section, in file order. Dates are fixed values.
constexpr HeaderVariable kHeader[] = {
    {"$ACADVER", 1, Kind::AcadVersion},
    {"$ACADMAINTVER", 70, Kind::MaintenanceVersion},
    {"$DWGCODEPAGE", 3, Kind::Text, "ANSI_1252"},
    {"$INSBASE", 10, Kind::Point3},
    {"$EXTMIN", 10, Kind::ExtMin},
    {"$EXTMAX", 10, Kind::ExtMax},
    {"$LIMMIN", 10, Kind::LimMin},
    {"$LIMMAX", 10, Kind::LimMax},
    {"$ORTHOMODE", 70, Kind::Int, "", 0},
    {"$REGENMODE", 70, Kind::Int, "", 1},
    {"$FILLMODE", 70, Kind::Int, "", 1},
    {"$QTEXTMODE", 70, Kind::Int, "", 0},
    {"$MIRRTEXT", 70, Kind::Int, "", 1},
    {"$DRAGMODE", 70, Kind::Int, "", 2},
    {"$LTSCALE", 40, Kind::PlotScale},
    {"$OSMODE", 70, Kind::Int, "", 0},
    {"$ATTMODE", 70, Kind::Int, "", 1},
    {"$TEXTSIZE", 40, Kind::Real, "", 0.2},
    {"$TRACEWID", 40, Kind::Real, "", 0.05},
    {"$TEXTSTYLE", 7, Kind::Text, "STANDARD"},
    {"$CLAYER", 8, Kind::Text, "0"},
    {"$CELTYPE", 6, Kind::Text, "BYLAYER"},
    {"$CECOLOR", 62, Kind::Int, "", 256},
    {"$CELTSCALE", 40, Kind::Real, "", 1.0},
    {"$DELOBJ", 70, Kind::Int, "", 1},
    {"$DISPSILH", 70, Kind::Int, "", 0},
    {"$DIMSCALE", 40, Kind::DimensionScale},
    {"$DIMASZ", 40, Kind::Real, "", 2.5},
    {"$DIMEXO", 40, Kind::Real, "", 0.625},
    {"$DIMDLI", 40, Kind::Real, "", 3.75},
    {"$DIMRND", 40, Kind::Real, "", 0.0},
    {"$DIMDLE", 40, Kind::Real, "", 1.0},
    {"$DIMEXE", 40, Kind::Real, "", 1.25},
    {"$DIMTP", 40, Kind::Real, "", 0.0},
    {"$DIMTM", 40, Kind::Real, "", 0.0},
    {"$DIMTXT", 40, Kind::Real, "", 2.0},
    {"$DIMCEN", 40, Kind::Real, "", 2.5},
    {"$DIMTSZ", 40, Kind::Real, "", 0.0},
    {"$DIMTOL", 70, Kind::Int, "", 0},
    {"$DIMLIM", 70, Kind::Int, "", 0},
    {"$DIMTIH", 70, Kind::Int, "", 0},
    {"$DIMTOH", 70, Kind::Int, "", 0},
    {"$DIMSE1", 70, Kind::Int, "", 0},
    {"$DIMSE2", 70, Kind::Int, "", 0},
    {"$DIMTAD", 70, Kind::Int, "", 1},
    {"$DIMZIN", 70, Kind::Int, "", 0},
    {"$DIMBLK", 1, Kind::Text, ""},
    {"$DIMASO", 70, Kind::Int, "", 1},
    {"$DIMSHO", 70, Kind::Int, "", 1},
    {"$DIMPOST", 1, Kind::Text, ""},
    {"$DIMAPOST", 1, Kind::Text, "ction"},
    {"$DIMALT", 70, Kind::Int, "", 0},
    {"$DIMALTD", 70, Kind::Int, "", 2},
    {"$DIMALTF", 40, Kind::Real, "", 1.0},
    {"$DIMLFAC", 40, Kind::Real, "", 1.0},
    {"$DIMTOFL", 70, Kind::Int, "", 1},
    {"$DIMTVP", 40, Kind::Real, "", 0.0},
    {"$DIMTIX", 70, Kind::Int, "", 1},
    {"$DIMSOXD", 70, Kind::Int, "", 0},
    {"$DIMSAH", 70, Kind::Int, "", 1},
    {"$DIMBLK1", 1, Kind::Text, "_OBLIQUE"},
    {"$DIMBLK2", 1, Kind::Text, "_OBLIQUE"},
    {"$DIMSTYLE", 2, Kind::Text, "ISO-25"},
    {"$DIMCLRD", 70, Kind::Int, "", 7},
    {"$DIMCLRE", 70, Kind::Int, "", 7},
    {"$DIMCLRT", 70, Kind::Int, "", 4},
    {"$DIMTFAC", 40, Kind::Real, "", 1.0},
    {"$DIMGAP", 40, Kind::Real, "", 1.0},
    {"$DIMJUST", 70, Kind::Int, "", 0},
    {"$DIMSD1", 70, Kind::Int, "", 0},
    {"$DIMSD2", 70, Kind::Int, "", 0},
    {"$DIMTOLJ", 70, Kind::Int, "", 1},
    {"$DIMTZIN", 70, Kind::Int, "", 0},
    {"$DIMALTZ", 70, Kind::Int, "", 0},
    {"$DIMALTTZ", 70, Kind::Int, "", 0},
    {"$DIMFIT", 70, Kind::Int, "", 3},
    {"$DIMUPT", 70, Kind::Int, "", 0},
    {"$DIMUNIT", 70, Kind::Int, "", 2},
    {"$DIMDEC", 70, Kind::Int, "", 0},
    {"$DIMTDEC", 70, Kind::Int, "", 0},
    {"$DIMALTU", 70, Kind::Int, "", 2},
    {"$DIMALTTD", 70, Kind::Int, "", 2},
    {"$DIMTXSTY", 7, Kind::Text, "STANDARD"},
    {"$DIMAUNIT", 70, Kind::Int, "", 0},
    {"$LUNITS", 70, Kind::Int, "", 2},
    {"$LUPREC", 70, Kind::Int, "", 4},
    {"$SKETCHINC", 40, Kind::Real, "", 0.1},
    {"$FILLETRAD", 40, Kind::Real, "", 0.5},
    {"$AUNITS", 70, Kind::Int, "", 0},
    {"$AUPREC", 70, Kind::Int, "", 0},
    {"$MENU", 1, Kind::Text, "."},
    {"$ELEVATION", 40, Kind::Real, "", 0.0},
    {"$PELEVATION", 40, Kind::Real, "", 0.0},
    {"$THICKNESS", 40, Kind::Real, "", 0.0},
    {"$LIMCHECK", 70, Kind::Int, "", 0},
    {"$BLIPMODE", 70, Kind::Int, "", 0},
    {"$CHAMFERA", 40, Kind::Real, "", 0.5},
    {"$CHAMFERB", 40, Kind::Real, "", 0.5},
    {"$CHAMFERC", 40, Kind::Real, "", 1.0},
    {"$CHAMFERD", 40, Kind::Real, "", 0.0},
    {"$SKPOLY", 70, Kind::Int, "", 1},
    {"$TDCREATE", 40, Kind::Real, "", 2454155.48207772},
    {"$TDUPDATE", 40, Kind::Real, "", 2454155.485982523},
    {"$TDINDWG", 40, Kind::Real, "", 0.003904803},
    {"$TDUSRTIMER", 40, Kind::Real, "", 0.003904803},
    {"$USRTIMER", 70, Kind::Int, "", 1},
    {"$ANGBASE", 50, Kind::Real, "", 0.0},
    {"$ANGDIR", 70, Kind::Int, "", 0},
    {"$PDMODE", 70, Kind::Int, "", 0},
    {"$PDSIZE", 40, Kind::Real, "", 0.0},
    {"$PLINEWID", 40, Kind::Real, "", 0.0},
    {"$COORDS", 70, Kind::Int, "", 1},
    {"$SPLFRAME", 70, Kind::Int, "", 0},
    {"$SPLINETYPE", 70, Kind::Int, "", 6},
    {"$SPLINESEGS", 70, Kind::Int, "", 8},
    {"$ATTDIA", 70, Kind::Int, "", 0},
    {"$ATTREQ", 70, Kind::Int, "", 1},
    {"$HANDLING", 70, Kind::Int, "", 1},
    {"$HANDSEED", 5, Kind::HandSeed},
    {"$SURFTAB1", 70, Kind::Int, "", 6},
    {"$SURFTAB2", 70, Kind::Int, "", 6},
    {"$SURFTYPE", 70, Kind::Int, "", 6},
    {"$SURFU", 70, Kind::Int, "", 6},
    {"$SURFV", 70, Kind::Int, "", 6},
    {"$UCSNAME", 2, Kind::Text, ""},
    {"$UCSORG", 10, Kind::Point3, "", 0.0, 0.0, 0.0},
    {"$UCSXDIR", 10, Kind::Point3, "", 1.0, 0.0, 0.0},
    {"$UCSYDIR", 10, Kind::Point3, "", 0.0, 1.0, 0.0},
    {"$PUCSNAME", 2, Kind::Text, ""},
    {"$PUCSORG", 10, Kind::Point3, "", 0.0, 0.0, 0.0},
    {"$PUCSXDIR", 10, Kind::Point3, "", 1.0, 0.0, 0.0},
    {"$PUCSYDIR", 10, Kind::Point3, "", 0.0, 1.0, 0.0},
    {"$USERI1", 70, Kind::Int, "", 0},
    {"$USERI2", 70, Kind::Int, "", 0},
    {"$USERI3", 70, Kind::Int, "", 0},
    {"$USERI4", 70, Kind::Int, "", 0},
    {"$USERI5", 70, Kind::Int, "", 0},
    {"$USERR1", 40, Kind::Real, "", 0.0},
    {"$USERR2", 40, Kind::Real, "", 0.0},
    {"$USERR3", 40, Kind::Real, "", 0.0},
    {"$USERR4", 40, Kind::Real, "", 0.0},
    {"$USERR5", 40, Kind::Real, "", 0.0},
    {"$WORLDVIEW", 70, Kind::Int, "", 1},
    {"$SHADEDGE", 70, Kind::Int, "", 3},
    {"$SHADEDIF", 70, Kind::Int, "", 70},
    {"$TILEMODE", 70, Kind::Int, "", 1},
    {"$MAXACTVP", 70, Kind::Int, "", 48},
    {"$PINSBASE", 10, Kind::PaperBase},
    {"$PLIMCHECK", 70, Kind::Int, "", 0},
    {"$PEXTMIN", 10, Kind::Point3, "", kBig, kBig, kBig},
    {"$PEXTMAX", 10, Kind::Point3, "", -kBig, -kBig, -kBig},
    {"$PLIMMIN", 10, Kind::LimMin},
    {"$PLIMMAX", 10, Kind::LimMax},
    {"$UNITMODE", 70, Kind::Int, "", 0},
    {"$VISRETAIN", 70, Kind::Int, "", 1},
    {"$PLINEGEN", 70, Kind::Int, "", 0},
    {"$PSLTSCALE", 70, Kind::Int, "", 1},
    {"$TREEDEPTH", 70, Kind::Int, "", 3020},
    {"$PICKSTYLE", 70, Kind::Int, "", 1},
    {"$CMLSTYLE", 2, Kind::Text, "STANDARD"},
    {"$CMLJUST", 70, Kind::Int, "", 0},
    {"$CMLSCALE", 40, Kind::Real, "", 1.0},
    {"$PROXYGRAPHICS", 70, Kind::Int, "", 1},
    {"$MEASUREMENT", 70, Kind::Int, "", kMetric},
    {"$INSUNITS", 70, Kind::Int, "", kMillimetres},
};
static_assert(sizeof kHeader / sizeof kHeader[0] == 165, "the HEADER section holds 165 variables");

// Indexed by the model's version: 1 picks the second entry and any other value the first.
constexpr const char* kVersions[2] = {"AC1014", "AC1015"};

// The symbol tables in file order, with the class of their records.
struct TableKind {
  const char* table;
  const char* recordClass;
};
// Each entry becomes one TABLE, even without records, and its head takes one handle while writing.
// The + 9 in the $HANDSEED case of WriteHeader relies on there being nine entries, so change both
// together.
constexpr TableKind kTables[] = {
    {"VPORT", "vxDbViewportTableRecord"},   {"LTYPE", "vxDbLinetypeTableRecord"},
    {"LAYER", "vxDbLayerTableRecord"},      {"STYLE", "vxDbTextStyleTableRecord"},
    {"VIEW", "vxDbViewTableRecord"},        {"UCS", "vxDbUCSTableRecord"},
    {"APPID", "vxDbRegAppTableRecord"},     {"DIMSTYLE", "vxDbDimStyleTableRecord"},
    {"BLOCK_RECORD", "vxDbBlockTableRecord"},
};

// Guards the running minimum and maximum of the extents. A NaN taken as the first box would stay
// for good, because std::min(NaN, x) compares x < NaN, which is false, and returns the NaN; an
// infinity would swallow the other boxes.
bool FiniteBox(const vxPoint3& a, const vxPoint3& b) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z) && std::isfinite(b.x) && std::isfinite(b.y) &&
         std::isfinite(b.z);
}

// Gives the handle in the error text the same form as in the file: std::to_chars writes lower-case
// digits, so they are raised afterwards. 0x1AF comes out as "1AF".
std::string HexHandle(uint32_t value) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return text::AsciiUpperCase(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

}  // namespace

// ---------------------------------------------------------------- the list

CvxDXFExport::CvxDXFExport() = default;

CvxDXFExport::~CvxDXFExport() { Clear(); }

// The index goes first because it holds raw pointers to the objects about to be destroyed. The
// objects are reset one by one since std::vector::clear does not promise an order of destruction.
void CvxDXFExport::Clear() {
  DropNameIndex();
  for (auto& object : objects) object.reset();
  objects.clear();
}

// Both members must be reset together. With the map emptied but the count kept, objects below the
// count would not be indexed again and look-ups would miss them.
void CvxDXFExport::DropNameIndex() {
  nameIndex_.clear();
  indexedCount_ = 0;
}

// Catches up with the objects appended since the last look-up. With indexedCount_ at 3 and five
// entries, only positions 3 and 4 are visited, so alternating appends and look-ups do not rescan
// the list. It runs inside const functions and changes mutable members, so look-ups on one model
// from several threads need a lock around them.
void CvxDXFExport::IndexNewObjects() const {
  for (; indexedCount_ < objects.size(); ++indexedCount_) {
    vxDbObject* object = objects[indexedCount_].get();
    // Empty entries are counted but not indexed. Appending in list order keeps the objects under
    // one name in list order, which FindObject needs in order to return the first.
    if (object != nullptr) nameIndex_[object->name].push_back(object);
  }
}

// The result points into the index, so it must not be kept across a list change that drops the
// index. The objects in it may have been renamed since they were indexed; callers compare the name
// again.
const std::vector<vxDbObject*>* CvxDXFExport::Named(const std::string& name) const {
  IndexNewObjects();
  const auto found = nameIndex_.find(name);
  return found == nameIndex_.end() ? nullptr : &found->second;
}

// The object must not be null, since its handle is set before it is stored. An append leaves the
// name index in place; the next look-up picks the object up.
int CvxDXFExport::AddObject(vxDbObject* object) {
  object->handle = nextHandle++;
  objects.emplace_back(object);
  return static_cast<int>(objects.size()) - 1;
}

vxDbObject* CvxDXFExport::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return objects[static_cast<size_t>(index)].get();
}

int CvxDXFExport::IndexOf(const vxDbObject* object) const {
  // Without this test a null argument would match an emptied entry and return its position.
  if (object == nullptr) return -1;
  // Searches from the end, so recently added objects are found soonest. The decrement inside the
  // condition lets the unsigned counter stop at 0 without wrapping: three entries are visited as
  // 2, 1, 0.
  for (size_t i = objects.size(); i-- > 0;) {
    if (objects[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

void CvxDXFExport::Insert(int index, std::unique_ptr<vxDbObject> object) {
  index = std::clamp(index, 0, Count());
  // After clamping, a position equal to Count() is a plain append, which the index can follow.
  // Anywhere else the later entries shift, and the indexed order and count would no longer fit the
  // list.
  if (index < Count()) DropNameIndex();
  objects.insert(objects.begin() + index, std::move(object));
}

// Closes the gap, so positions after the index move down by one. DeleteAt and ReleaseAt keep the
// positions stable by leaving a null entry. A position out of range gives null and changes
// nothing.
std::unique_ptr<vxDbObject> CvxDXFExport::Detach(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  DropNameIndex();
  std::unique_ptr<vxDbObject> object = std::move(objects[static_cast<size_t>(index)]);
  objects.erase(objects.begin() + index);
  return object;
}

void CvxDXFExport::DeleteAt(int index) {
  if (index < 0 || index >= Count()) return;
  // The index must go before the object does, or a later look-up would read a destroyed object
  // through its raw pointer.
  DropNameIndex();
  objects[static_cast<size_t>(index)].reset();
}

// Returns a raw pointer that the caller must delete or hand to another owner. The entry stays as
// null, which is why the loops over the list test for null.
vxDbObject* CvxDXFExport::ReleaseAt(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  DropNameIndex();
  return objects[static_cast<size_t>(index)].release();
}

// Positions held by callers go stale when an empty entry lies before them. std::remove moves the
// remaining pointers forward in order, and erase cuts off the tail.
void CvxDXFExport::Compact() {
  DropNameIndex();
  objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
}

// With entries A B C D E and index 1 the result is A E B C D. A negative index or a list of fewer
// than two entries is left alone.
void CvxDXFExport::MoveLastObjectTo(int index) {
  if (index < 0 || Count() < 2) return;
  // The last object is taken out before it is inserted, leaving Count() - 1 entries, so this bound
  // is the new end of the list and still a valid place to insert.
  index = std::min(index, Count() - 1);
  // A reordering only: the index keeps its objects, but their order in it would no longer be the
  // list's when two share a name, so it goes.
  DropNameIndex();
  std::unique_ptr<vxDbObject> last = std::move(objects.back());
  objects.pop_back();
  objects.insert(objects.begin() + index, std::move(last));
}

vxDbObject* CvxDXFExport::FindObject(std::string_view className, const std::string& objectName, bool required) const {
  if (const std::vector<vxDbObject*>* named = Named(objectName)) {
    for (vxDbObject* object : *named) {
      // The name is compared again because it may have changed since indexing, and the class
      // because objects of different classes can share a name, as a block record and its BLOCK
      // marker may.
      if (object->name == objectName && object->IsKindOf(className)) return object;
    }
  }
  if (required) {
    // The literal is cut after \xB4 because the following d is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    throw vxDbException("O objeto " + objectName + " do tipo " + std::string(className) +
                        " n\xC3\xA3o p\xC3\xB4" "de ser encontrado.");
  }
  return nullptr;
}

uint32_t CvxDXFExport::GetHandle(std::string_view className, const std::string& objectName) const {
  const vxDbObject* object = FindObject(className, objectName, false);
  if (object == nullptr) {
    throw vxDbException("O objeto " + objectName + " do tipo " + std::string(className) +
                        " n\xC3\xA3o pode ser encontrado.");
  }
  return object->handle;
}

int CvxDXFExport::CountObjects(std::string_view className) const {
  int count = 0;
  for (const auto& object : objects) {
    if (object && object->IsKindOf(className)) ++count;
  }
  return count;
}

vxDbHatch* CvxDXFExport::LastHatch() const {
  for (size_t i = objects.size(); i-- > 0;) {
    // The cast relies on IsKindOf answering true to this name only for objects that really derive
    // from vxDbHatch.
    if (objects[i] && objects[i]->IsKindOf("vxDbHatch")) return static_cast<vxDbHatch*>(objects[i].get());
  }
  return nullptr;
}

bool CvxDXFExport::BlockExists(const std::string& blockName) const {
  const std::vector<vxDbObject*>* named = Named(blockName);
  if (named == nullptr) return false;
  for (const vxDbObject* object : *named) {
    if (object->name == blockName && (object->IsKindOf("vxDbBlockTableRecord") || object->IsKindOf("vxDbBlockBegin")))
      return true;
  }
  return false;
}

// With blocks "D1" and "D2" in the model, prefix "D" and first 1 give "D3". Nothing is reserved: a
// second call returns the same name until a block carrying it has been added.
std::string CvxDXFExport::FreeBlockName(const std::string& prefix, long first) const {
  for (long n = first;; ++n) {
    std::string candidate = prefix + std::to_string(n);
    if (!BlockExists(candidate)) return candidate;
  }
}

// ---------------------------------------------------------------- extents

void CvxDXFExport::UpdateExtents() {
  // The box for a drawing in which no object outside a block has usable extents. The first usable
  // box replaces it instead of being merged, so the default does not stretch a real drawing.
  extentsMinimum = {0.0, 0.0, 0.0};
  extentsMaximum = {1.0, 1.0, 0.0};
  bool insideBlock = false;
  bool first = true;
  for (const auto& object : objects) {
    if (!object) continue;
    vxPoint3 minimum, maximum;
    // Objects between block markers are left out because their coordinates belong to the block
    // definition, not to the sheet.
    if (!insideBlock && object->GetExtents(minimum, maximum)) {
      // A box with a non-finite coordinate (a degenerate arrow head) has no place in the drawing.
      if (!FiniteBox(minimum, maximum)) continue;
      if (first) {
        extentsMinimum = minimum;
        extentsMaximum = maximum;
        first = false;
      } else {
        // Only x and y grow; z keeps the values of the first box.
        extentsMinimum.x = std::min(extentsMinimum.x, minimum.x);
        extentsMinimum.y = std::min(extentsMinimum.y, minimum.y);
        extentsMaximum.x = std::max(extentsMaximum.x, maximum.x);
        extentsMaximum.y = std::max(extentsMaximum.y, maximum.y);
      }
      continue;
    }
    if (object->IsKindOf("vxDbBlockBegin")) {
      insideBlock = true;
    } else if (object->IsKindOf("vxDbBlockEnd")) {
      insideBlock = false;
    }
  }
  // Catches a box that collapses to the origin, such as a lone point at (0, 0). It is widened to a
  // unit square around the origin so that the limits and the viewport get a size.
  if (extentsMinimum.x == 0.0 && extentsMinimum.y == 0.0 && extentsMinimum.z == 0.0 && extentsMaximum.x == 0.0 &&
      extentsMaximum.y == 0.0 && extentsMaximum.z == 0.0) {
    extentsMinimum = {-0.5, -0.5, 0.0};
    extentsMaximum = {0.5, 0.5, 0.0};
  }
  limitsMinimum = {extentsMinimum.x, extentsMinimum.y};
  limitsMaximum = {extentsMaximum.x, extentsMaximum.y};
  // With required set the look-up throws instead of returning null, so the result can be used
  // unchecked. By then the extents and limits have already been updated.
  auto* viewport = static_cast<vxDbViewportTableRecord*>(FindObject("vxDbViewportTableRecord", "*ACTIVE", true));
  viewport->extentsMinimum = {extentsMinimum.x, extentsMinimum.y};
  viewport->extentsMaximum = {extentsMaximum.x, extentsMaximum.y};
}

// Unlike UpdateExtents, this does not look at block markers: objects inside a block within the
// range count too. The z of the returned corners is that of the first accepted box. The two corner
// pointers may be null.
bool CvxDXFExport::GetExtentsByIndex(int first, int last, double& width, double& height, const std::string* layerFilter,
                                     vxPoint3* minimum, vxPoint3* maximum) const {
  bool found = false;
  vxPoint3 low, high;
  for (int i = std::max(first, 0); i <= last && i < Count(); ++i) {
    vxDbObject* object = objects[static_cast<size_t>(i)].get();
    if (object == nullptr) continue;
    vxPoint3 a, b;
    if (!object->GetExtents(a, b)) continue;
    if (layerFilter != nullptr && object->layer != *layerFilter) continue;
    if (!FiniteBox(a, b)) continue;
    if (!found) {
      low = a;
      high = b;
      found = true;
    } else {
      low.x = std::min(low.x, a.x);
      low.y = std::min(low.y, a.y);
      high.x = std::max(high.x, b.x);
      high.y = std::max(high.y, b.y);
    }
  }
  if (!found) return false;
  width = high.x - low.x;
  height = high.y - low.y;
  if (minimum != nullptr) *minimum = low;
  if (maximum != nullptr) *maximum = high;
  return true;
}

// ---------------------------------------------------------------- group-code printers

namespace {
// The code lines "%3d\r\n" of the group codes, made once.
struct CodeLines {
  // Codes 0 to 1099 are served from the table, and WriteCode formats others on the spot with the
  // same padding. The longest line is four digits plus CR LF, six characters, which fits the eight
  // of a row.
  static constexpr int kCount = 1100;
  char text[kCount][8];
  unsigned char length[kCount];
  CodeLines() {
    for (int code = 0; code < kCount; ++code) {
      char buffer[16];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, code);
      int n = 0;
      // Right-aligns to three characters: code 0 becomes two blanks and "0", code 62 one blank and
      // "62", and code 1000 gets none. The rows have no terminating zero, so the length array is
      // needed to read them.
      for (long i = result.ptr - buffer; i < 3; ++i) text[code][n++] = ' ';
      for (char* c = buffer; c != result.ptr; ++c) text[code][n++] = *c;
      text[code][n++] = '\r';
      text[code][n++] = '\n';
      length[code] = static_cast<unsigned char>(n);
    }
  }
};
const CodeLines kCodeLines;
}  // namespace

// Each printer starts with this line and follows it with one value line, so code and value stay
// paired as DXF requires.
void CvxDXFExport::WriteCode(int code) {
  if (code >= 0 && code < CodeLines::kCount) {
    output->append(kCodeLines.text[code], kCodeLines.length[code]);
    return;
  }
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, code);
  const long digits = result.ptr - buffer;
  for (long i = digits; i < 3; ++i) output->push_back(' ');
  output->append(buffer, result.ptr);
  output->append("\r\n");
}

void CvxDXFExport::WriteString(int code, std::string_view text) {
  WriteCode(code);
  AppendDxfValue(*output, text);
  output->append("\r\n");
}

void CvxDXFExport::WriteInt(int code, int32_t value) {
  WriteCode(code);
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Pads to at least six characters: 70 is written after four blanks. Longer numbers are written
  // whole, not cut.
  for (long i = result.ptr - buffer; i < 6; ++i) output->push_back(' ');
  output->append(buffer, result.ptr);
  output->append("\r\n");
}

void CvxDXFExport::WriteLong(int code, int32_t value) {
  WriteCode(code);
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  for (long i = result.ptr - buffer; i < 9; ++i) output->push_back(' ');
  output->append(buffer, result.ptr);
  output->append("\r\n");
}

void CvxDXFExport::WriteHandle(int code, uint32_t value) {
  WriteCode(code);
  char buffer[16];
  int n = 0;
  do {
    // Fills the buffer from its end, lowest digit first: 256 stores 0, 0, 1 and reads "100". The
    // do-while makes zero print as "0" instead of an empty line, and 32 bits need at most eight of
    // the sixteen places.
    buffer[15 - n++] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  output->append(buffer + 16 - n, static_cast<size_t>(n));
  output->append("\r\n");
}

void CvxDXFExport::WriteReal(int code, double value) {
  // DXF has no text form for NaN or infinity, so the save stops here. The test precedes WriteCode,
  // so no group code is left without a value. currentObject names the culprit; it is null while
  // the header is written.
  if (!std::isfinite(value)) {
    // The text starts with "o" because the message puts a "d" before it, giving "do". The literal
    // is split so that the a of "alho" is not read as a hexadecimal digit of the escape.
    std::string what = "o cabe\xC3\xA7" "alho";
    if (currentObject != nullptr) {
      what = "o objeto " + std::string(currentObject->ClassName()) + " (handle " + HexHandle(currentObject->handle) + ")";
    }
    throw vxDbException("N\xC3\xBAmero inv\xC3\xA1lido no grupo " + std::to_string(code) + " d" + what +
                        ": o arquivo DXF n\xC3\xA3o foi gravado.");
  }
  WriteCode(code);
  AppendDxfReal(*output, value);
  output->append("\r\n");
}

// Follows the DXF numbering, where y has the code of x plus 10 and z plus 20: code 10 writes
// groups 10, 20 and 30.
void CvxDXFExport::WritePoint3(int code, const vxPoint3& p) {
  WriteReal(code, p.x);
  WriteReal(code + 10, p.y);
  WriteReal(code + 20, p.z);
}

void CvxDXFExport::WritePoint2(int code, const vxPoint2& p) {
  WriteReal(code, p.x);
  WriteReal(code + 10, p.y);
}

void CvxDXFExport::WritePoint(double x, double y, double z, bool withZ, int code) {
  WriteReal(code, x);
  WriteReal(code + 10, y);
  if (withZ) WriteReal(code + 20, z);
}

void CvxDXFExport::BeginSection(const char* sectionName) {
  WriteString(0, "SECTION");
  WriteString(2, sectionName);
}

void CvxDXFExport::EndSection() { WriteString(0, "ENDSEC"); }

void CvxDXFExport::WriteObject(vxDbObject* object) {
  // An arrow head without a direction has no shape to write.
  if (object->IsKindOf("vxDbTrace") && static_cast<vxDbTrace*>(object)->IsDegenerateArrow()) return;
  // Set around WriteDXF so that WriteReal can name the object in its error. If WriteDXF throws,
  // the reset below is skipped and the finish step of WriteSections does it.
  currentObject = object;
  object->WriteDXF(this);
  currentObject = nullptr;
  // Offers the buffer for flushing after each object, so memory use stays near kFlushBytes instead
  // of growing with the drawing.
  FlushOutput(false);
}

void CvxDXFExport::WriteTable(const char* tableName, std::string_view className) {
  std::vector<vxDbObject*> records;
  for (const auto& object : objects) {
    if (object && object->spaceKind == kSpaceTableRecord) records.push_back(object.get());
  }
  WriteTable(tableName, className, records);
}

void CvxDXFExport::WriteTable(const char* tableName, std::string_view className,
                              const std::vector<vxDbObject*>& tableRecords) {
  // Table records are the objects of space kind 1: only they are asked for their class.
  std::vector<vxDbObject*> records;
  // The records are collected before anything is written, because the table head states their
  // number in group 70 ahead of the records themselves.
  for (vxDbObject* object : tableRecords) {
    if (object->IsKindOf(className)) records.push_back(object);
  }
  WriteString(0, "TABLE");
  WriteString(2, tableName);
  // The table head is no object of the list, so it takes its handle from the counter during
  // writing. WriteSections puts the counter back afterwards.
  WriteHandle(5, nextHandle++);
  WriteString(100, "AcDbSymbolTable");
  WriteInt(70, static_cast<int32_t>(records.size()));
  for (vxDbObject* record : records) WriteObject(record);
  WriteString(0, "ENDTAB");
}

// ---------------------------------------------------------------- sections

void CvxDXFExport::WriteHeader() {
  // Must come before any output: the extents, limits and paper base below are read from it, and
  // the viewport record it adjusts is written later by WriteTables. If the active viewport is
  // missing, the save fails here with nothing written.
  UpdateExtents();
  // Scanned rather than taken from nextHandle, because Insert accepts objects that keep a handle
  // they already had, which may lie above the counter.
  uint32_t highest = 0;
  for (const auto& object : objects) {
    if (object) highest = std::max(highest, object->handle);
  }
  BeginSection("HEADER");
  for (const HeaderVariable& v : kHeader) {
    WriteString(9, v.name);
    switch (v.kind) {
      case Kind::Text: WriteString(v.code, v.text); break;
      case Kind::Int: WriteInt(v.code, static_cast<int32_t>(v.a)); break;
      case Kind::Real: WriteReal(v.code, v.a); break;
      case Kind::Point2: WritePoint2(v.code, {v.a, v.b}); break;
      case Kind::Point3: WritePoint3(v.code, {v.a, v.b, v.c}); break;
      case Kind::AcadVersion: WriteString(v.code, kVersions[version == 1 ? 1 : 0]); break;
      case Kind::MaintenanceVersion: WriteInt(v.code, version == 1 ? 6 : 0); break;
      case Kind::ExtMin: WritePoint3(v.code, extentsMinimum); break;
      case Kind::ExtMax: WritePoint3(v.code, extentsMaximum); break;
      case Kind::LimMin: WritePoint2(v.code, limitsMinimum); break;
      case Kind::LimMax: WritePoint2(v.code, limitsMaximum); break;
      // The paper origin of a drawing printed from its limits: the lower left limit at the page's corner.
      case Kind::PaperBase: WritePoint3(v.code, {0.0 - limitsMinimum.x, 0.0 - limitsMinimum.y, 0.0}); break;
      // Zero, a negative value and NaN all fail the comparison and fall back to 1. An infinite
      // scale passes it and is then refused by WriteReal.
      case Kind::PlotScale: WriteReal(v.code, plotScale > 0.0 ? plotScale : 1.0); break;
      case Kind::DimensionScale: WriteReal(v.code, dimensionScale > 0.0 ? dimensionScale : 1.0); break;
      // With a highest handle of 300 and nextHandle at 301 the candidates are 319 and 310, so 319
      // is written, as 13F. The table heads then take 301 to 309, below the seed.
      case Kind::HandSeed:
        // Above every handle of the file: the objects' and the nine table heads' that follow.
        WriteHandle(v.code, std::max(highest + 1 + 18, nextHandle + 9));
        break;
    }
  }
  EndSection();
}

void CvxDXFExport::WriteClasses() {
  BeginSection("CLASSES");
  EndSection();
}

void CvxDXFExport::WriteTables() {
  BeginSection("TABLES");
  // Collected once for the nine tables, so that the whole list is not scanned again for each of
  // them.
  std::vector<vxDbObject*> records;
  for (const auto& object : objects) {
    if (object && object->spaceKind == kSpaceTableRecord) records.push_back(object.get());
  }
  for (const TableKind& table : kTables) WriteTable(table.table, table.recordClass, records);
  EndSection();
}

void CvxDXFExport::WriteBlocks() {
  BeginSection("BLOCKS");
  bool insideBlock = false;
  for (const auto& object : objects) {
    if (!object) continue;
    if (object->IsKindOf("vxDbBlockBegin")) {
      // Marks the object as block content for good, not just for this save. WriteEntities writes
      // only objects of kind kSpaceEntity, so the mark keeps it from appearing a second time
      // there.
      object->spaceKind = kSpaceBlockContents;
      WriteObject(object.get());
      insideBlock = true;
    } else if (object->IsKindOf("vxDbBlockEnd")) {
      object->spaceKind = kSpaceBlockContents;
      WriteObject(object.get());
      insideBlock = false;
    } else if (insideBlock && (object->spaceKind == kSpaceEntity || object->spaceKind == kSpaceBlockContents)) {
      // Objects marked by an earlier save come through here again, which is why the condition
      // accepts both kinds. Table records and OBJECTS-section objects lying between the markers
      // are passed over and stay with their own sections.
      object->spaceKind = kSpaceBlockContents;
      WriteObject(object.get());
    }
  }
  EndSection();
}

void CvxDXFExport::WriteEntities() {
  BeginSection("ENTITIES");
  for (const auto& object : objects) {
    if (object && object->spaceKind == kSpaceEntity && !object->erased) WriteObject(object.get());
  }
  EndSection();
}

void CvxDXFExport::WriteObjects() {
  BeginSection("OBJECTS");
  for (const auto& object : objects) {
    if (object && object->spaceKind == kSpaceObjects) WriteObject(object.get());
  }
  EndSection();
}

void CvxDXFExport::WriteSections(const std::function<bool(std::string_view)>& flush) {
  std::string buffer;
  buffer.reserve(kFlushBytes + 4096);
  // WriteTable advances the counter for the table heads. Restoring it lets a second save of an
  // unchanged list use the same handles.
  const uint32_t savedHandle = nextHandle;
  output = &buffer;
  currentObject = nullptr;
  // Points at the caller's function, which lives only for this call, so the finish step must clear
  // it.
  flush_ = &flush;
  // Runs on both ways out, so an exception leaves neither a pointer to the local buffer nor a
  // changed handle counter in the model.
  const auto finish = [&] {
    nextHandle = savedHandle;
    output = nullptr;
    currentObject = nullptr;
    flush_ = nullptr;
  };
  try {
    WriteHeader();
    WriteClasses();
    WriteTables();
    WriteBlocks();
    WriteEntities();
    WriteObjects();
    WriteString(0, "EOF");
    // Forces out the remainder, which is usually shorter than a full piece. Without it the end of
    // the file, EOF included, would be lost.
    FlushOutput(true);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void CvxDXFExport::FlushOutput(bool always) {
  if (flush_ == nullptr || output == nullptr) return;
  if (!always && output->size() < kFlushBytes) return;
  // Thrown so that a failed write ends the work at once, through the objects' own writers, without
  // each function returning a status. SaveToFile turns it into a message and false.
  if (!(*flush_)(*output)) throw OutputFailed{};
  output->clear();
}

std::string CvxDXFExport::WriteToString() {
  std::string text;
  // A rough size guess to save reallocations; the string still grows when the text is longer.
  text.reserve(objects.size() * 180 + 16384);
  WriteSections([&](std::string_view bytes) {
    text.append(bytes);
    return true;
  });
  return text;
}

bool CvxDXFExport::SaveToFile(const std::string& path) {
  // The message says why, in the system's words, when the system gave a reason.
  const auto refuse = [](const std::string& reason) {
    ShowDrawingMessage(
        "Erro ao abrir o arquivo DXF.\nVerifique se o arquivo n\xC3\xA3o est\xC3\xA1 aberto e que tenha privil\xC3\xA9gios de "
        "grava\xC3\xA7\xC3\xA3o." + (reason.empty() ? std::string() : "\n\n" + reason),
        "Erro", vxMessageIcon::Error);
    return false;
  };
  if (path.empty()) return refuse({});
  // Written in pieces to a file beside the drawing, which replaces it only when complete: a full
  // disk or an error of an object leaves the previous drawing as it was.
  sys::AtomicFileWriter file(path);
  if (!file.ok()) return refuse(file.ErrorText());
  try {
    WriteSections([&](std::string_view bytes) { return file.Write(bytes); });
  } catch (const OutputFailed&) {
    // If the writer still reports ok, it has no system reason to give and the message goes without
    // one.
    return refuse(file.ok() ? std::string() : file.ErrorText());
  }
  // Putting the finished file in place can fail too, after all the text was written, so success is
  // reported only after this step.
  if (!file.Commit()) return refuse(file.ErrorText());
  return true;
}

}  // namespace pelvarn
