// The model of one drawing and its DXF writer.
//
// CvxDXFExport owns every object of a drawing in one list, in file order: table records, block
// markers with the objects between them, entities and OBJECTS-section objects. It gives each
// added object its handle (256, 257, ... written in hexadecimal), keeps the drawing's extents,
// and writes the whole list as an ASCII DXF file of release 14: lines end in CR LF, texts are in
// Windows-1252, reals follow the rule of WriteReal. The per-class group codes are written by
// each object's WriteDXF through the group-code printers below; the container frames the
// sections and tables.
#pragma once

#include "vuzarod/drawing/DXFText.h"
#include "vuzarod/drawing/DbObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelvarn {

class vxDbHatch;

class CvxDXFBase {
public:
  CvxDXFBase() = default;
  virtual ~CvxDXFBase() = default;

protected:
  std::string* output = nullptr;  // set only while a file is being written
};

class CvxDXFExport : public CvxDXFBase {
public:
  CvxDXFExport();
  ~CvxDXFExport() override;
  CvxDXFExport(const CvxDXFExport&) = delete;
  CvxDXFExport& operator=(const CvxDXFExport&) = delete;

  // ---- the object list ----
  // Deletes every object in list order, then empties the list; the handle counter goes on.
  void Clear();
  // Gives the object the next handle and appends it; the model owns it from now on. Returns its
  // list index.
  int AddObject(vxDbObject* object);
  int AddObject(std::unique_ptr<vxDbObject> object) { return AddObject(object.release()); }

  int Count() const { return static_cast<int>(objects.size()); }
  // The object at a list position, or null for an emptied entry or a position out of range.
  vxDbObject* At(int index) const;
  // The list position of an object, -1 when absent.
  int IndexOf(const vxDbObject* object) const;
  vxDbObject* Last() const { return objects.empty() ? nullptr : objects.back().get(); }
  // Inserts an object (which keeps its handle) at a position (clamped to 0..Count()).
  void Insert(int index, std::unique_ptr<vxDbObject> object);
  // Removes the entry at a position and hands its object to the caller.
  std::unique_ptr<vxDbObject> Detach(int index);
  // Destroys the object at a position and leaves its entry empty (null).
  void DeleteAt(int index);
  // Empties the entry at a position without destroying the object; the caller takes ownership.
  vxDbObject* ReleaseAt(int index);
  // Removes every empty entry, keeping the order of the others.
  void Compact();
  // Moves the last object to a position (used to keep the pieces of a split object together).
  void MoveLastObjectTo(int index);

  // First object in list order that answers IsKindOf(className) and whose name equals `name`
  // exactly; when none: null, or, when required, a vxDbException
  // "O objeto <name> do tipo <class> não pôde ser encontrado.".
  vxDbObject* FindObject(std::string_view className, const std::string& name, bool required) const;
  // The handle of that object; when none, always the exception (with "pode", no accent).
  uint32_t GetHandle(std::string_view className, const std::string& name) const;
  int CountObjects(std::string_view className) const;
  vxDbHatch* LastHatch() const;
  vxDbHatch* FindLastHatch() const { return LastHatch(); }

  // Whether the model holds a block of that name (a BLOCK_RECORD or a BLOCK marker). Block
  // names are unique in a model: creators of named blocks ask this first.
  bool BlockExists(const std::string& blockName) const;
  // prefix + the first number from `first` on whose name no block of the model holds.
  std::string FreeBlockName(const std::string& prefix, long first) const;

  // ---- extents ----
  // Recomputes the drawing's extents from the objects outside blocks and fits the "*ACTIVE"
  // viewport record to them (a vxDbException when that record is missing). The model does not
  // keep them current while objects are added: saving recomputes them, and so must every reader
  // of extentsMinimum/extentsMaximum or of the viewport's extents (a zoom to the whole drawing).
  void UpdateExtents();
  // Width and height of the objects at positions first..last (both included, stopping at the end
  // of the list) that have extents and, when a filter is given, lie on that layer. False, outputs
  // untouched, when there are none. Boxes with a non-finite coordinate are left out.
  bool GetExtentsByIndex(int first, int last, double& width, double& height, const std::string* layerFilter,
                         vxPoint3* minimum, vxPoint3* maximum) const;

  // ---- writing ----
  // Writes the whole model to the path. False when the file cannot be written (the message box
  // "Erro ao abrir o arquivo DXF..." is shown); a vxDbException from an object (no writer, a
  // missing referenced record, a non-finite number) propagates. Either way a file already at the
  // path is left as it was and no partial file remains; a symbolic link is written through.
  bool SaveToFile(const std::string& path);
  // The DXF text that SaveToFile writes, as bytes (Windows-1252, CR LF).
  std::string WriteToString();

  // Group-code printers, used by every WriteDXF.
  void WriteString(int code, std::string_view text);  // UTF-8 in, Windows-1252 out
  void WriteInt(int code, int32_t value);               // "%6d"
  void WriteLong(int code, int32_t value);              // "%9d"
  void WriteHandle(int code, uint32_t handle);          // upper-case hexadecimal
  void WriteReal(int code, double value);               // "%.9f" without trailing zeros but one
  void WritePoint3(int code, const vxPoint3& p);
  void WritePoint2(int code, const vxPoint2& p);
  void WritePoint(double x, double y, double z, bool withZ, int code);
  void BeginSection(const char* sectionName);
  void EndSection();
  void WriteTable(const char* tableName, std::string_view className);

  // The object whose codes are being written (named by the non-finite number error).
  const vxDbObject* CurrentObject() const { return currentObject; }

  int32_t version = 0;  // 0 "AC1014", 1 "AC1015"
  uint32_t nextHandle = 256;
  vxPoint3 extentsMinimum;
  vxPoint3 extentsMaximum;
  // The drawing limits, model and paper space alike: the extents of the drawing with its frame (set
  // with them), so that a CAD program that takes its page from the limits prints the whole sheet.
  vxPoint2 limitsMinimum{0.0, 0.0};
  vxPoint2 limitsMaximum{1.0, 1.0};
  // The plot scale of the sheet (10 for a sheet plotted at 1:10): the global linetype scale
  // ($LTSCALE), so that dashes and gaps keep their printed length.
  double plotScale = 1.0;
  // The scale of the sheet's dimensions ($DIMSCALE): a CAD program that draws a dimension from the
  // header's sizes rather than from its own block (LibreCAD) draws its text $DIMTXT x $DIMSCALE high
  // and its arrows $DIMASZ x $DIMSCALE long. 10 for the connection sheets (texts 20 = 2.0 x 10); a
  // sheet whose dimensions are drawn at another scale sets its own.
  double dimensionScale = 10.0;
  std::vector<std::unique_ptr<vxDbObject>> objects;

private:
  // Writes every section, handing the text to `flush` in pieces of about kFlushBytes (and the
  // rest at the end). A flush that answers false stops the writing with OutputFailed.
  struct OutputFailed {};
  static constexpr size_t kFlushBytes = 1 << 20;
  void WriteSections(const std::function<bool(std::string_view)>& flush);
  void FlushOutput(bool always);
  const std::function<bool(std::string_view)>* flush_ = nullptr;

  void WriteObject(vxDbObject* object);
  void WriteTable(const char* tableName, std::string_view className, const std::vector<vxDbObject*>& tableRecords);
  void WriteHeader();
  void WriteClasses();
  void WriteTables();
  void WriteBlocks();
  void WriteEntities();
  void WriteObjects();
  void WriteCode(int code);

  const vxDbObject* currentObject = nullptr;

  // Look-up by name. The index holds the objects of list positions below indexedCount_, under the
  // names they had when indexed, in list order. Objects appended since are indexed by the next
  // look-up, so an object named after it was added (a new layer record, say) is found by its
  // name. Any change of the list other than an append drops the index; the next look-up rebuilds
  // it. A hit is checked against the object's present name and class, so the index only ever
  // narrows the search: it finds what a scan of the list in order would find.
  void IndexNewObjects() const;
  void DropNameIndex();
  const std::vector<vxDbObject*>* Named(const std::string& name) const;
  mutable std::unordered_map<std::string, std::vector<vxDbObject*>> nameIndex_;
  mutable size_t indexedCount_ = 0;
};


}  // namespace pelvarn
