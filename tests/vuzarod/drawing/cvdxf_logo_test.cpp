// The logo of the title block: the company logo from a DXF file, or the built-in one.

#include <fstream>

#include "cvdxf_support.h"
#include "vuzarod/drawing/CvDXF.h"

namespace pelvarn::cvdxf_test {
namespace {

class CvDXFLogo : public DrawingTest {
 protected:
  // Writes config.ini with the logo path in the section of the current mode.
  void ConfigureLogo(const std::string& path) {
    fs::create_directories(ConfigFolder());
    std::ofstream(ConfigFolder() / "config.ini", std::ios::binary)
        << "[Config." << NomeModo << "]\r\nlogotipo=" << path << "\r\n";
  }
};

bool HasBlock(const CvxDXFExport& model, const char* name) {
  return model.FindObject("vxDbBlockTableRecord", name, false) != nullptr;
}

// A small DXF file to serve as the company logo.
fs::path WriteCompanyLogo() {
  CCvDXFBase logo;
  logo.SetLayer("0");
  logo.AddRectangle(0, 0, 40, 10, 256);
  logo.AddLine(0, 0, 40, 10, 256, "BYLAYER");
  logo.AddCircle(20, 5, 4, 1);
  const fs::path path = DxfOutput("cvdxf_company_logo.dxf");
  EXPECT_TRUE(logo.SaveToFile(path.string()));
  return path;
}

// A DXF file with a line and an insertion of a block the file does not define: the reader
// refuses it after it has begun to read it.
fs::path WriteRefusedLogo() {
  CCvDXFBase logo;
  logo.SetLayer("0");
  logo.AddLine(0, 0, 10, 5, 256, "BYLAYER");
  auto reference = std::make_unique<vxDbBlockReference>();
  reference->name = "NO_SUCH_BLOCK";
  logo.model->AddObject(std::move(reference));
  const fs::path path = FixtureOutput("cvdxf_refused_logo.dxf");
  EXPECT_TRUE(logo.SaveToFile(path.string()));
  return path;
}

TEST_F(CvDXFLogo, BuiltInLogoBlock) {
  CCvDXF drawing;  // no config.ini: no company logo
  const CvxDXFExport& model = *drawing.model;
  ASSERT_TRUE(HasBlock(model, "LOGO_CORVANE"));
  EXPECT_FALSE(HasBlock(model, "LOGO_EMPRESA"));
  EXPECT_EQ(drawing.currentLayer, "0");

  const auto* record = Find<vxDbBlockTableRecord>(model, "vxDbBlockTableRecord", "LOGO_CORVANE");
  EXPECT_NEAR(record->extentsMinimum.x, 0.0, 0.05);
  EXPECT_NEAR(record->extentsMinimum.y, 0.0, 0.05);
  EXPECT_NEAR(record->extentsMaximum.x, 50.8, 0.05);
  EXPECT_NEAR(record->extentsMaximum.y, 8.0, 0.05);
  const auto* begin = static_cast<const vxDbBlockBegin*>(record->contents.front());
  ASSERT_TRUE(begin->IsKindOf("vxDbBlockBegin"));
  EXPECT_TRUE(begin->paperSpace);
  EXPECT_EQ(begin->flags, 0);

  int polylines = 0, lines = 0, arcs = 0;
  for (const vxDbObject* object : BlockContent(model, "LOGO_CORVANE")) {
    EXPECT_EQ(object->layer, "0");
    EXPECT_EQ(object->colour, 256);
    if (object->IsKindOf("vxDbPolyline")) {
      ++polylines;
      EXPECT_EQ(object->linetype, "BYLAYER");
      EXPECT_DOUBLE_EQ(static_cast<const vxDbPolyline*>(object)->constantWidth, 0);
    } else if (object->IsKindOf("vxDbLine")) {
      ++lines;
      EXPECT_EQ(object->linetype, "BYLAYER");
    } else if (object->IsKindOf("vxDbArc")) {
      ++arcs;
    } else {
      ADD_FAILURE() << object->ClassName();
    }
  }
  EXPECT_GT(polylines, 0);
  EXPECT_GT(lines, 0);
  EXPECT_EQ(arcs, 4);  // the rounded corners of the mark
}

TEST_F(CvDXFLogo, CompanyLogoFromItsFile) {
  const fs::path logo = WriteCompanyLogo();
  ConfigureLogo(logo.string());
  CCvDXF drawing;
  EXPECT_EQ(drawing.config.logotipo, logo.string());
  EXPECT_TRUE(HasBlock(*drawing.model, "LOGO_EMPRESA"));
  EXPECT_FALSE(HasBlock(*drawing.model, "LOGO_CORVANE"));
  EXPECT_FALSE(BlockContent(*drawing.model, "LOGO_EMPRESA").empty());
  drawing.InsertBlock("LOGO_EMPRESA", 100, 100, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  SaveAndAudit(drawing, "cvdxf_with_company_logo.dxf");
}

TEST_F(CvDXFLogo, MissingOrUnusableLogoFilesFallBackToTheBuiltInLogo) {
  const fs::path notDxf = FixtureOutput("cvdxf_not_a_dxf.dxf");
  std::ofstream(notDxf, std::ios::binary) << "this is no drawing\r\n";
  const std::string casos[] = {"", FixtureOutput("no-such-logo.dxf").string(), notDxf.string()};
  for (const std::string& path : casos) {
    SCOPED_TRACE(path);
    ConfigureLogo(path);
    CCvDXF drawing;
    EXPECT_TRUE(HasBlock(*drawing.model, "LOGO_CORVANE"));
    EXPECT_FALSE(HasBlock(*drawing.model, "LOGO_EMPRESA"));
  }
}

// A logo file that the reader refuses half way used to abort the construction of every drawing.
// The drawing now gets the built-in logo, and nothing of the refused file stays in it.
TEST_F(CvDXFLogo, RefusedLogoFileFallsBackAndLeavesNothingBehind) {
  CCvDXF reference;  // no logo configured
  const std::vector<std::string> expected = ClassSequence(*reference.model);

  ConfigureLogo(WriteRefusedLogo().string());
  std::unique_ptr<CCvDXF> drawing;
  ASSERT_NO_THROW(drawing = std::make_unique<CCvDXF>());
  EXPECT_TRUE(HasBlock(*drawing->model, "LOGO_CORVANE"));
  EXPECT_FALSE(HasBlock(*drawing->model, "LOGO_EMPRESA"));
  EXPECT_EQ(ClassSequence(*drawing->model), expected);
  EXPECT_FALSE(drawing->polylineOpen);
  EXPECT_FALSE(drawing->hatchOpen);
  drawing->InsertBlock("LOGO_CORVANE", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  SaveAndAudit(*drawing, "cvdxf_refused_logo_fallback.dxf");
}

TEST_F(CvDXFLogo, LoadLogoBlockOnTheBaseInterface) {
  // The premise: the reader raises for this file, leaving a half-read block behind.
  {
    CCvDXFBase reader;
    EXPECT_THROW(reader.ImportBlock(WriteRefusedLogo().string(), true, "LOGO_EMPRESA"), vxDbException);
  }
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  EXPECT_NO_THROW(drawing.LoadLogoBlock(WriteRefusedLogo().string()));
  EXPECT_TRUE(HasBlock(*drawing.model, "LOGO_CORVANE"));
  EXPECT_FALSE(HasBlock(*drawing.model, "LOGO_EMPRESA"));
  CCvDXFBase plain;
  plain.CreateLogoBlock();
  EXPECT_EQ(drawing.ObjectCount(), plain.ObjectCount());
  EXPECT_GT(drawing.ObjectCount(), count);
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
