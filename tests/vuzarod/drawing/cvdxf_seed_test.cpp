// A new drafting interface: the tables, blocks and dictionaries every drawing starts with, the
// layer operations, clearing and writing.

#include <fstream>
#include <iterator>
#include <sstream>

#include "cvdxf_support.h"

namespace pelvarn::cvdxf_test {
namespace {

// Binary mode keeps every byte as written, so comparing two results compares the files themselves.
// A file that cannot be opened reads as an empty string, which is why the caller asserts both
// saves before comparing.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The model list of a new drawing up to and including the OBJECTS section; the symbol blocks
// follow it.
const std::vector<std::string> kSeedClasses = {
    "vxDbViewportTableRecord",
    "vxDbLinetypeTableRecord", "vxDbLinetypeTableRecord", "vxDbLinetypeTableRecord",
    "vxDbLinetypeTableRecord", "vxDbLinetypeTableRecord", "vxDbLinetypeTableRecord",
    "vxDbLayerTableRecord", "vxDbLayerTableRecord", "vxDbLayerTableRecord", "vxDbLayerTableRecord",
    "vxDbLayerTableRecord", "vxDbLayerTableRecord", "vxDbLayerTableRecord", "vxDbLayerTableRecord",
    "vxDbLayerTableRecord", "vxDbLayerTableRecord", "vxDbLayerTableRecord",
    "vxDbTextStyleTableRecord", "vxDbTextStyleTableRecord", "vxDbTextStyleTableRecord",
    "vxDbTextStyleTableRecord", "vxDbTextStyleTableRecord",
    "vxDbRegAppTableRecord",
    "vxDbDimStyleTableRecord", "vxDbDimStyleTableRecord",
    "vxDbBlockTableRecord", "vxDbBlockBegin", "vxDbBlockEnd",                // *MODEL_SPACE
    "vxDbBlockTableRecord", "vxDbBlockBegin", "vxDbBlockEnd",                // *PAPER_SPACE
    "vxDbBlockTableRecord", "vxDbBlockBegin", "vxDbLine", "vxDbBlockEnd",    // _OBLIQUE
    "vxDbDictionary", "vxDbDictionary", "vxDbDictionary", "vxDbMlineStyle",
};

// Keeps model order, so a test can compare the result with a literal list and check names, count
// and order of creation at once. The className filter picks the objects; the base type is enough
// because only the name is read.
std::vector<std::string> Names(const CvxDXFExport& model, const char* className) {
  std::vector<std::string> names;
  for (const vxDbObject* object : ObjectsOf<vxDbObject>(model, className)) names.push_back(object->name);
  return names;
}

// Adds nothing to DrawingTest but a suite name. Each test therefore starts in mode KXN with an
// emptied configuration folder, and a test that changes the mode need not restore it.
class CvDXFSeed : public DrawingTest {};

// The list is checked in two parts: a fixed prefix of 40 classes, indices 0 to 39, then the
// remainder from index 40 on. Adding or reordering a seeded record means changing kSeedClasses as
// well.
TEST_F(CvDXFSeed, ModelListInOrder) {
  CCvDXFBase drawing;
  const CvxDXFExport& model = *drawing.model;
  ASSERT_GT(model.Count(), static_cast<int>(kSeedClasses.size()));
  // ClassSequence takes an inclusive last index, hence the minus one.
  EXPECT_EQ(ClassSequence(model, 0, static_cast<int>(kSeedClasses.size()) - 1), kSeedClasses);
  // Then the two symbol blocks, and nothing else.
  const std::vector<std::string> rest = ClassSequence(model, static_cast<int>(kSeedClasses.size()));
  // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
  // follows the seeds.
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.front(), "vxDbBlockTableRecord");
  EXPECT_EQ(rest.back(), "vxDbBlockEnd");
  // The two checks above look at the ends of the remainder only. The full list of block names
  // shows that exactly two more blocks follow _OBLIQUE, and in which order.
  EXPECT_EQ(Names(model, "vxDbBlockTableRecord"),
            (std::vector<std::string>{"*MODEL_SPACE", "*PAPER_SPACE", "_OBLIQUE", "nivel_ve", "nomepec2"}));
  EXPECT_EQ(model.At(0)->name, "*ACTIVE");
  EXPECT_EQ(Names(model, "vxDbRegAppTableRecord"), std::vector<std::string>{"ACAD"});
  EXPECT_EQ(drawing.ObjectCount(), model.Count());
  // Compares pointers: the interface must hand out the model's own last object, not an equal one.
  EXPECT_EQ(drawing.LastObject(), model.At(model.Count() - 1));
}

TEST_F(CvDXFSeed, StateAfterConstruction) {
  CCvDXFBase drawing;
  EXPECT_EQ(drawing.currentLayer, "REGUA80");  // left there by the symbol blocks
  EXPECT_FALSE(drawing.polylineOpen);
  EXPECT_FALSE(drawing.hatchOpen);
  EXPECT_EQ(drawing.blockCounter, 0);
  ASSERT_NE(drawing.dimStyle, nullptr);
  EXPECT_EQ(drawing.dimStyle->name, "ISO-25");
  // The interface keeps a direct pointer to the style. It has to be the record in the model, since
  // a separate copy with the same name would not be the one that is written.
  EXPECT_EQ(drawing.dimStyle, drawing.model->FindObject("vxDbDimStyleTableRecord", "ISO-25", false));
}

struct CasoCamada {
  const char* name;
  int colour;
  const char* linetype;
};

// EIXO is the one layer that depends on the mode: colour 5 with ACAD_ISO04W100 in KXN and AC,
// colour 255 with ACAD_ISO07W100 in Terca. The other ten rows are the same in all three modes.
TEST_F(CvDXFSeed, LayersPerMode) {
  struct CasoModo {
    int32_t modo;
    int eixoColour;
    const char* eixoLinetype;
  };
  for (const CasoModo& modo : {CasoModo{kModoKXN, 5, "ACAD_ISO04W100"}, CasoModo{kModoAC, 5, "ACAD_ISO04W100"},
                               CasoModo{kModoTerca, 255, "ACAD_ISO07W100"}}) {
    SCOPED_TRACE(modo.modo);
    // The mode must be set before the drawing is constructed, because the constructor creates the
    // layers and picks the EIXO values then.
    DefineModoVuzarodmento(modo.modo);
    CCvDXFBase drawing;
    const CasoCamada expected[] = {
        {"0", 7, "Continuous"},          {"PERFIL", 1, "Continuous"},   {"FAB-CHAPA", 2, "Continuous"},
        {"EIXO", modo.eixoColour, modo.eixoLinetype},                    {"G-SIMBOLO", 4, "Continuous"},
        {"DIM-1", 4, "Continuous"},      {"L-HIDDEN", 7, "ACAD_ISO01W100"}, {"REGUA120", 2, "Continuous"},
        {"REGUA80", 4, "Continuous"},    {"DEFPOINTS", 7, "ACAD_ISO01W100"}, {"CHU-CHUMBADOR", 1, "Continuous"},
    };
    const auto layers = ObjectsOf<vxDbLayerTableRecord>(*drawing.model, "vxDbLayerTableRecord");
    // Stops the test on a different count, so the loop cannot index past the end of expected.
    ASSERT_EQ(layers.size(), std::size(expected));
    for (size_t i = 0; i < layers.size(); ++i) {
      SCOPED_TRACE(expected[i].name);
      EXPECT_EQ(layers[i]->name, expected[i].name);
      EXPECT_EQ(layers[i]->colour, expected[i].colour);
      EXPECT_EQ(layers[i]->linetype, expected[i].linetype);
    }
  }
}

// The pattern length is the sum of the absolute element lengths. For ACAD_ISO04W100 that is 24 + 3
// + 0.5 + 3 = 30.5, for ACAD_ISO01W100 4 + 1 = 5. A changed element therefore needs a changed
// length too.
TEST_F(CvDXFSeed, Linetypes) {
  struct CasoLinetype {
    const char* name;
    const char* description;
    double patternLength;
    // Follows the DXF convention: a positive length is a dash, a negative one a gap and zero a
    // dot. An empty list stands for a line without a pattern.
    std::vector<double> elements;
  };
  const CasoLinetype expected[] = {
      {"BYBLOCK", "", 0.0, {}},
      {"BYLAYER", "", 0.0, {}},
      {"CONTINUOUS", "Solid line", 0.0, {}},
      {"ACAD_ISO04W100", "ISO long-dash dot ____ . ____ . ____ . ____ . _", 30.5, {24.0, -3.0, 0.5, -3.0}},
      {"ACAD_ISO07W100", "ISO dot . . . . . . . . . . . . . . . . . . . .", 3.0, {0.0, -3.0}},
      {"ACAD_ISO01W100", "ISO little dash __ __ __ __ __ __ __ __ __ __ _", 5.0, {4.0, -1.0}},
  };
  CCvDXFBase drawing;
  const auto linetypes = ObjectsOf<vxDbLinetypeTableRecord>(*drawing.model, "vxDbLinetypeTableRecord");
  ASSERT_EQ(linetypes.size(), std::size(expected));
  for (size_t i = 0; i < linetypes.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(linetypes[i]->name, expected[i].name);
    EXPECT_EQ(linetypes[i]->description, expected[i].description);
    EXPECT_DOUBLE_EQ(linetypes[i]->patternLength, expected[i].patternLength);
    // Has to hold before the inner loop, which reads as many elements from the record as the
    // expected list has.
    ASSERT_EQ(linetypes[i]->elementCount, static_cast<int32_t>(expected[i].elements.size()));
    for (size_t k = 0; k < expected[i].elements.size(); ++k) {
      EXPECT_DOUBLE_EQ(linetypes[i]->elements[k].length, expected[i].elements[k]);
      EXPECT_EQ(linetypes[i]->elements[k].shapeFlag, 0);
    }
  }
  // The dashes were added after the pattern length, so the screen pattern is a real dash-dot.
  EXPECT_NE(linetypes[3]->stipplePattern, 0xFFFF);
  // Index 4 is ACAD_ISO07W100, dots alone: 0x8888 sets one bit in every four, giving evenly spaced
  // points. Index 3, checked above, must merely differ from 0xFFFF, the unbroken line.
  EXPECT_EQ(linetypes[4]->stipplePattern, 0x8888);
}

TEST_F(CvDXFSeed, TextStyles) {
  struct CasoEstilo {
    const char* name;
    double fixedHeight;
    double lastHeight;
    const char* font;
  };
  const CasoEstilo expected[] = {
      {"STANDARD", 0.0, 0.2, "txt"},       {"REGUA100", 2.54, 2.54, "ROMANS.SHX"},
      {"REGUA120", 3.05, 3.05, "ROMANS.SHX"}, {"REGUA", 0.0, 0.2, "txt"},
      {"ROMANS", 1.0, 1.0, "ROMANS.SHX"},
  };
  CCvDXFBase drawing;
  const auto styles = ObjectsOf<vxDbTextStyleTableRecord>(*drawing.model, "vxDbTextStyleTableRecord");
  ASSERT_EQ(styles.size(), std::size(expected));
  for (size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(styles[i]->name, expected[i].name);
    EXPECT_DOUBLE_EQ(styles[i]->fixedHeight, expected[i].fixedHeight);
    EXPECT_DOUBLE_EQ(styles[i]->lastHeightUsed, expected[i].lastHeight);
    EXPECT_EQ(styles[i]->primaryFontFile, expected[i].font);
  }
}

TEST_F(CvDXFSeed, DimensionStyleIso25) {
  // One expected value per mode, by DXF group code. Code 140 is the one row where they differ, 2.5
  // in KXN against 2.25 in Terca; the equal rows guard against the mode leaking into other values.
  struct CasoReal {
    int code;
    double kxn;
    double terca;
  };
  const CasoReal reals[] = {
      {40, 1.0, 1.0},   {41, 2.5, 2.5},     {42, 0.625, 0.625}, {43, 3.75, 3.75},
      {44, 1.25, 1.25}, {140, 2.5, 2.25},   {141, 2.5, 2.5},    {143, 0.03937007874016, 0.03937007874016},
      {144, 1.0, 1.0},  {147, 0.625, 0.625}, {45, 0.0, 0.0},
  };
  struct CasoInt {
    int code;
    int32_t value;
  };
  const CasoInt ints[] = {{71, 0},  {73, 0},   {74, 0},   {77, 1},   {78, 8},   {171, 3}, {172, 1},
                          {178, 4}, {271, 2},  {272, 2},  {273, 3},  {274, 44}, {283, 0}, {284, 8},
                          {287, 3}, {270, 2}};
  for (const int32_t modo : {kModoKXN, kModoTerca}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    CCvDXFBase drawing;
    const auto styles = ObjectsOf<vxDbDimStyleTableRecord>(*drawing.model, "vxDbDimStyleTableRecord");
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0]->name, "STANDARD");
    // STANDARD keeps 0.18 where ISO-25 has 2.5 for the same code, so the ISO-25 values are set on
    // that record alone and not on the defaults.
    EXPECT_DOUBLE_EQ(styles[0]->GetReal(41), 0.18);  // the record's own default
    const vxDbDimStyleTableRecord* iso = styles[1];
    EXPECT_EQ(iso->name, "ISO-25");
    for (const CasoReal& c : reals) {
      SCOPED_TRACE(c.code);
      EXPECT_DOUBLE_EQ(iso->GetReal(c.code), modo == kModoTerca ? c.terca : c.kxn);
    }
    for (const CasoInt& c : ints) {
      SCOPED_TRACE(c.code);
      EXPECT_EQ(iso->GetInt(c.code), c.value);
    }
  }
}

TEST_F(CvDXFSeed, ObliqueBlockAndDictionaries) {
  CCvDXFBase drawing;
  const CvxDXFExport& model = *drawing.model;
  const auto oblique = BlockObjectsOf<vxDbLine>(model, "_OBLIQUE", "vxDbLine");
  ASSERT_EQ(oblique.size(), 1u);
  EXPECT_EQ(oblique[0]->layer, "0");
  // Colour 0 is BYBLOCK in DXF. Together with the BYBLOCK linetype it makes the line take its look
  // from whatever inserts the block, so the tick follows the dimension it is drawn for.
  EXPECT_EQ(oblique[0]->colour, 0);
  EXPECT_EQ(oblique[0]->linetype, "BYBLOCK");
  EXPECT_DOUBLE_EQ(oblique[0]->start.x, -0.5);
  EXPECT_DOUBLE_EQ(oblique[0]->end.y, 0.5);

  const auto* main = Find<vxDbDictionary>(model, "vxDbDictionary", "MAIN");
  ASSERT_NE(main, nullptr);
  // An empty owner marks the root. Below it the links are checked both ways: the parent lists the
  // child as "name=class", and the child names its parent as owner. A mismatch on either side
  // would break the tree.
  EXPECT_EQ(main->owner, "");
  EXPECT_EQ(main->entries,
            (std::vector<std::string>{"ACAD_GROUP=vxDbDictionary", "ACAD_MLINESTYLE=vxDbDictionary"}));
  const auto* group = Find<vxDbDictionary>(model, "vxDbDictionary", "ACAD_GROUP");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->owner, "MAIN");
  EXPECT_TRUE(group->entries.empty());
  const auto* styles = Find<vxDbDictionary>(model, "vxDbDictionary", "ACAD_MLINESTYLE");
  ASSERT_NE(styles, nullptr);
  EXPECT_EQ(styles->owner, "MAIN");
  EXPECT_EQ(styles->entries, std::vector<std::string>{"STANDARD=vxDbMlineStyle"});
  const auto* standard = Find<vxDbMlineStyle>(model, "vxDbMlineStyle", "STANDARD");
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->owner, "ACAD_MLINESTYLE");
  ASSERT_EQ(standard->elements.size(), 2u);
  EXPECT_DOUBLE_EQ(standard->elements[0].offset, 0.5);
  EXPECT_DOUBLE_EQ(standard->elements[1].offset, -0.5);
  // Colour 256 is BYLAYER in DXF, matching the linetype checked next.
  EXPECT_EQ(standard->elements[1].colour, 256);
  EXPECT_EQ(standard->elements[1].linetype, "BYLAYER");
}

TEST_F(CvDXFSeed, SetLayer) {
  // An empty name falls back to layer "0". Any other name is taken as given: case is kept and a
  // layer without a record is accepted.
  const std::pair<const char*, const char*> casos[] = {
      {"", "0"}, {"PERFIL", "PERFIL"}, {"perfil", "perfil"}, {"NO-RECORD", "NO-RECORD"}};
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  for (const auto& [name, expected] : casos) {
    drawing.SetLayer(name);
    EXPECT_EQ(drawing.currentLayer, expected);
    EXPECT_EQ(drawing.CurrentLayer(), expected);
  }
  EXPECT_EQ(drawing.ObjectCount(), count);  // no record looked up or created
}

TEST_F(CvDXFSeed, AddLayerChangesOrAddsTheExactName) {
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  // Differs from REGUA80, the layer current after construction, so the last check can tell that
  // AddLayer left the current layer alone.
  drawing.SetLayer("DIM-1");

  drawing.AddLayer("PERFIL", 3, "ACAD_ISO01W100");
  EXPECT_EQ(drawing.ObjectCount(), count);
  const auto* perfil = Find<vxDbLayerTableRecord>(*drawing.model, "vxDbLayerTableRecord", "PERFIL");
  ASSERT_NE(perfil, nullptr);
  EXPECT_EQ(perfil->colour, 3);
  EXPECT_EQ(perfil->linetype, "ACAD_ISO01W100");

  drawing.AddLayer("perfil", 6, "Continuous");  // another layer: names are compared exactly
  EXPECT_EQ(drawing.ObjectCount(), count + 1);
  EXPECT_EQ(drawing.LastObject()->name, "perfil");
  EXPECT_EQ(drawing.LastObject()->colour, 6);
  // The pointer was fetched before the second layer was added. Colour 3 rather than 6 shows that
  // adding "perfil" did not touch PERFIL.
  EXPECT_EQ(perfil->colour, 3);
  EXPECT_EQ(drawing.currentLayer, "DIM-1");
}

TEST_F(CvDXFSeed, LastObjectFollowsTheAdds) {
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  EXPECT_EQ(drawing.ObjectCount(), count + 1);
  ASSERT_NE(drawing.LastObject(), nullptr);
  EXPECT_TRUE(drawing.LastObject()->IsKindOf("vxDbLine"));
  // This clears the model directly and leaves it empty, unlike the interface's own Clear, which
  // seeds again. LastObject must then return null instead of a pointer to a deleted object.
  drawing.model->Clear();
  EXPECT_EQ(drawing.LastObject(), nullptr);
  EXPECT_EQ(drawing.ObjectCount(), 0);
}

// Clearing a drawing used to delete the "ISO-25" style the interface still pointed at and the
// "*ACTIVE" viewport the writer needs: the next dimension or save failed. A cleared drawing is
// now seeded again and works like a new one.
TEST_F(CvDXFSeed, ClearSeedsTheDrawingAgain) {
  for (const int32_t modo : {kModoKXN, kModoTerca, kModoAC}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    // The reference is built in the same mode as the drawing under test, because the seeds depend
    // on the mode.
    CCvDXFBase fresh;
    CCvDXFBase drawing;
    drawing.SetLayer("PERFIL");
    drawing.AddDimension(50, 0, 0, 100, 0, 256, 1, false, "", 1);
    // The polyline and the hatch are left open on purpose, so that Clear has open state to reset.
    drawing.BeginPolyline(0, 256, 0, "BYLAYER");
    drawing.BeginHatch("ANSI31", 256);

    drawing.Clear();
    EXPECT_EQ(ClassSequence(*drawing.model), ClassSequence(*fresh.model));
    EXPECT_FALSE(drawing.polylineOpen);
    EXPECT_FALSE(drawing.hatchOpen);
    EXPECT_EQ(drawing.currentLayer, "REGUA80");
    ASSERT_NE(drawing.dimStyle, nullptr);
    // The old record went with the old contents, so the pointer must lead to the newly seeded
    // ISO-25. Comparing it with a fresh lookup shows that it does.
    EXPECT_EQ(drawing.dimStyle, drawing.model->FindObject("vxDbDimStyleTableRecord", "ISO-25", false));
    EXPECT_EQ(drawing.dimStyle->GetReal(140), modo == kModoTerca ? 2.25 : 2.5);

    // A polyline vertex after the clear has no polyline to go to.
    const int count = drawing.ObjectCount();
    drawing.AddVertex(1, 2, 0);
    EXPECT_EQ(drawing.ObjectCount(), count);

    drawing.AddDimension(50, 0, 0, 100, 0, 256, 3, false, "", 1);
    const auto dimensions = ObjectsOf<vxDbAlignedDimension>(*drawing.model, "vxDbAlignedDimension");
    // One dimension, not two: the one added before the clear is gone.
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0]->styleName, "ISO-25");
    SaveAndAudit(drawing, "cvdxf_cleared_" + std::to_string(modo) + ".dxf");
  }
}

TEST_F(CvDXFSeed, WritingTwiceGivesTheSameFile) {
  CCvDXFBase drawing;
  drawing.AddLine(0, 0, 100, 50, 256, "BYLAYER");
  drawing.AddDimension(50, 0, 0, 100, 0, 256, 1, false, "", 1);
  // Taken after the last add and before the first save. Writing must not use up handles of the
  // model, or the second file would carry different handles from the first.
  const uint32_t next = drawing.model->nextHandle;
  const fs::path first = DxfOutput("cvdxf_twice_1.dxf");
  const fs::path second = DxfOutput("cvdxf_twice_2.dxf");
  ASSERT_TRUE(drawing.SaveToFile(first.string()));
  ASSERT_TRUE(drawing.SaveToFile(second.string()));
  EXPECT_EQ(drawing.model->nextHandle, next);
  EXPECT_EQ(ReadFile(first), ReadFile(second));
  // One audit covers both files, as their bytes were just found equal.
  const EzdxfResult audit = AuditWithEzdxf(first);
  EXPECT_EQ(audit.exitCode, 0) << audit.output;
}

TEST_F(CvDXFSeed, UnwritableFileIsReportedWithoutException) {
  CCvDXFBase drawing;
  // DxfOutput creates the dxf folder but not "no-such-folder" inside it, so the file has no
  // directory to be opened in.
  const fs::path path = DxfOutput("no-such-folder") / "x.dxf";
  // Starts as true so that the check for false passes only if SaveToFile really returned false.
  bool saved = true;
  EXPECT_NO_THROW(saved = drawing.SaveToFile(path.string()));
  EXPECT_FALSE(saved);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(CvDXFSeed, NewDrawingPassesTheAuditInEveryMode) {
  for (const int32_t modo : {kModoTerca, kModoKXN, kModoAC}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    CCvDXFBase drawing;
    const std::string report = SaveAndAudit(drawing, "cvdxf_new_" + std::to_string(modo) + ".dxf");
    // SaveAndAudit already expects a clean result; these searches add that the blocks reached the
    // written file. The quotes are part of the search, so a longer name containing this one does
    // not count.
    EXPECT_NE(report.find("\"nivel_ve\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"nomepec2\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"_OBLIQUE\""), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
