// Base of every object of a drawing model (table records, block markers, entities, OBJECTS
// objects) and the simplest entity, the LINE.
//
// An object knows how to write its own DXF group codes (WriteDXF), draw itself on screen
// (DrawGL) or on a printer canvas (DrawCanvas) through the render context, its extents, whether
// it lies in a selection rectangle, how to move, scale and list itself. Classes are told apart
// only through IsKindOf with the class name as text, compared exactly.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn {

class CvxDXFExport;
class CDXFHelper;
class vxDraftingTarget;

struct vxPoint3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct vxPoint2 {
  double x = 0.0, y = 0.0;
};

// The error of the drawing model (a required object not found, an object that cannot be written,
// a non-finite number met by the writer). Its text is shown to the user as it stands.
class vxDbException : public std::runtime_error {
public:
  explicit vxDbException(const std::string& message) : std::runtime_error(message) {}
};

// Where the writer puts an object.
enum vxSpaceKind : int32_t {
  kSpaceTableRecord = 1,
  kSpaceBlockContents = 3,
  kSpaceEntity = 4,
  kSpaceObjects = 5,
};

// Texts the drawing code shows the user go through one hook, so the model needs no window code.
// The default hook does nothing; the detailing window installs a message box.
enum class vxMessageIcon { Error, Warning, Information };
using vxMessageHook = void (*)(const std::string& text, const std::string& caption, vxMessageIcon icon);
void SetDrawingMessageHook(vxMessageHook hook);
void ShowDrawingMessage(const std::string& text, const std::string& caption, vxMessageIcon icon);

class vxDbObject {
public:
  vxDbObject();
  vxDbObject(const vxDbObject&) = delete;
  vxDbObject& operator=(const vxDbObject&) = delete;

  // Slot order of the virtual operations.
  virtual ~vxDbObject();
  virtual void DrawGL(vxDbObject* parent, CDXFHelper* context);
  virtual bool Explode(vxDraftingTarget* drafting);
  virtual bool GetExtents(vxPoint3& minimum, vxPoint3& maximum);
  virtual bool IsKindOf(std::string_view className) const;
  virtual void WriteDXF(CvxDXFExport* model);
  virtual void DrawCanvas(vxDbObject* parent, CDXFHelper* context);
  virtual bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing);
  virtual bool Move(double dx, double dy, double dz);
  virtual bool Scale(double baseX, double baseY, double baseZ, double factor);
  virtual void Update();
  virtual bool List(std::vector<std::string>& lines);
  vxDbObject* GetObject() { return this; }

  // The class name, for messages and the structural checks; never used to decide behaviour.
  virtual const char* ClassName() const { return "vxDbObject"; }

  // Shared operations of the subclasses.
  void WriteEntityHead(CvxDXFExport* model, const char* type, bool withLayer, bool withLinetype);
  void ApplyColour(int32_t colourIndex, vxDbObject* parent, CDXFHelper* context, bool canvas);
  void ApplyLinetype(const std::string& linetypeName, vxDbObject* parent, CDXFHelper* context, bool canvas);
  void DrawGrip(double x, double y, CDXFHelper* context);
  void DrawBlockContents(const std::string& blockName, vxDbObject* parent, CDXFHelper* context, bool canvas);
  static std::string ConvertText(const std::string& text);

  // The listing title line: kind word, tab, "Handle: " and the handle in upper-case hexadecimal.
  std::string ListTitle(const char* kind) const;
  // The first lines of most listings: the title line, then the layer and the linetype lines.
  void ListHead(std::vector<std::string>& lines, const char* kind) const;

  std::string name;
  std::string layer = "0";
  std::string linetype = "CONTINUOUS";
  int32_t colour = 256;
  uint32_t handle = 0;
  bool paperSpace = false;
  bool erased = false;
  int32_t spaceKind = kSpaceEntity;
  uint8_t selectionFlags = 0;
  bool selectable = false;
};

// LINE.
class vxDbLine : public vxDbObject {
public:
  vxDbLine(double x1, double y1, double z1, double x2, double y2, double z2);

  void DrawGL(vxDbObject* parent, CDXFHelper* context) override;
  bool GetExtents(vxPoint3& minimum, vxPoint3& maximum) override;
  bool IsKindOf(std::string_view className) const override;
  void WriteDXF(CvxDXFExport* model) override;
  void DrawCanvas(vxDbObject* parent, CDXFHelper* context) override;
  bool InWindow(double xmin, double ymin, double xmax, double ymax, bool crossing) override;
  bool Move(double dx, double dy, double dz) override;
  bool List(std::vector<std::string>& lines) override;
  const char* ClassName() const override { return "vxDbLine"; }

  vxPoint3 start;
  vxPoint3 end;
};

// "%.3f" with '.' whatever the locale, for the listings (DXFText.h).
std::string FormatFixed3(double value);

}  // namespace pelvarn
