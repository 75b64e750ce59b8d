// The rich-text controls as model components: the print engine and its jobs, the preview's pages
// and zoom, form resources that name them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>

#include "platform/qtdoc/RichView.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::qtdoc {
namespace {

namespace fs = std::filesystem;

TEST(QtdocRichView, PrintEngineLaysOutItsSourceThroughThePrinter) {
  ScriptedDocumentPrinter printer;
  printer.SetPagesPerDocument(4);
  vcl::TForm form(nullptr);
  auto* view = new TRichView(&form);
  auto* print = new TRVPrint(&form);

  EXPECT_EQ(print->FormatPages(), 0) << "no source";
  print->AssignSource(view);
  EXPECT_EQ(print->FormatPages(), 0) << "an empty document";
  EXPECT_FALSE(print->Print("t", 1, false));

  view->AddNL("linha", 0, 0);
  view->SetLeftMargin(20);
  view->SetRightMargin(7);
  print->SetMargins(20, 15, 10, 25);
  print->AssignSource(view);  // takes the margins as they are now
  view->SetRightMargin(300);
  EXPECT_EQ(print->FormatPages(), 4);
  const TPrintJob job = print->Job();
  EXPECT_EQ(job.document, &view->Document());
  EXPECT_EQ(job.leftMarginPx, 20);
  EXPECT_EQ(job.rightMarginPx, 7);
  EXPECT_EQ(job.marginLeftMm, 20);
  EXPECT_EQ(job.marginRightMm, 15);
  EXPECT_EQ(job.marginTopMm, 10);
  EXPECT_EQ(job.marginBottomMm, 25);
  EXPECT_TRUE(print->Print("Pelvarn", 2, true));
  ASSERT_EQ(printer.Printed().size(), 1u);
  EXPECT_EQ(printer.Printed()[0].copies, 2);
  EXPECT_TRUE(printer.Printed()[0].collate);

  // The source going away leaves the engine without pages.
  delete view;
  EXPECT_EQ(print->Source(), nullptr);
  EXPECT_EQ(print->PagesCount(), 0);
}

// The engine's job carries the pages it laid out while its source is as it was then: the preview
// and the printout paint those pages rather than lay the document out again, and a source
// formatted or cleared since, or another source, is laid out anew.
TEST(QtdocRichView, TheJobCarriesThePagesLaidOutUntilTheSourceChanges) {
  ScriptedDocumentPrinter printer;
  printer.SetPagesPerDocument(4);
  vcl::TForm form(nullptr);
  auto* view = new TRichView(&form);
  auto* other = new TRichView(&form);
  auto* print = new TRVPrint(&form);
  view->AddNL("linha", 0, 0);
  other->AddNL("outra", 0, 0);
  struct Caso {
    const char* name;
    std::function<void()> after;  // what happens after the pages were laid out
    bool kept;
  };
  const Caso casos[] = {
      {"nothing", [] {}, true},
      {"a line written, not formatted", [&] { view->AddNL("mais", 0, 0); }, true},
      {"the source formatted again", [&] { view->Format(); }, false},
      {"the source cleared", [&] { view->Clear(); }, false},
      {"another source formatted as often",
       [&] {
         while (other->Revision() < view->Revision()) other->Format();
         print->AssignSource(other);
       },
       false},
      {"the engine cleared", [&] { print->Clear(); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    view->AddNL("linha", 0, 0);
    view->Format();
    print->AssignSource(view);
    ASSERT_EQ(print->FormatPages(), 4);
    const std::shared_ptr<const TPages> laidOut = print->Job().pages;
    ASSERT_NE(laidOut, nullptr);
    EXPECT_EQ(laidOut->Count(), 4);
    c.after();
    EXPECT_EQ(print->Job().pages == laidOut, c.kept);
    if (!c.kept) {
      EXPECT_EQ(print->Job().pages, nullptr);
    }
  }
}

TEST(QtdocRichView, PreviewKeepsItsPageWithinThePages) {
  ScriptedDocumentPrinter printer;
  printer.SetPagesPerDocument(3);
  vcl::TForm form(nullptr);
  auto* view = new TRichView(&form);
  auto* print = new TRVPrint(&form);
  auto* preview = new TRVPrintPreview(&form);
  auto* other = new TRichView(&form);
  view->AddNL("x", 0, 0);
  other->AddNL("y", 0, 0);
  EXPECT_EQ(preview->PageNo(), 0);
  print->AssignSource(view);
  print->FormatPages();
  preview->SetRVPrint(print);
  struct Passo {
    std::function<void()> acao;
    int pagina;
  };
  const Passo passos[] = {
      {[&] {}, 1},
      {[&] { preview->Next(); }, 2},
      {[&] { preview->SetPageNo(99); }, 3},
      {[&] { preview->Next(); }, 3},
      {[&] { preview->First(); }, 1},
      {[&] { preview->Prev(); }, 1},
      {[&] { preview->SetPageNo(3); printer.SetPagesPerDocument(2); print->FormatPages(); }, 2},
      {[&] { print->AssignSource(other); }, 0},
      {[&] { print->FormatPages(); }, 1},
      {[&] { print->Clear(); }, 0},
      {[&] { preview->Next(); }, 0},
  };
  for (const Passo& p : passos) {
    p.acao();
    EXPECT_EQ(preview->PageNo(), p.pagina);
  }
  preview->SetRVPrint(nullptr);
  EXPECT_EQ(preview->PageCount(), 0);
}

TEST(QtdocRichView, ZoomChangesAndWheelTurnsFireTheirEvents) {
  vcl::TForm form(nullptr);
  auto* preview = new TRVPrintPreview(&form);
  std::vector<std::string> events;
  preview->OnZoomChanged = [&](vcl::TObject*) { events.push_back("zoom " + std::to_string(preview->ZoomPercent())); };
  preview->OnMouseWheelDown = [&](vcl::TObject*) { events.push_back("down"); };
  preview->OnMouseWheelUp = [&](vcl::TObject*) { events.push_back("up"); };
  preview->SetZoomPercent(100);  // unchanged: nothing
  preview->SetZoomPercent(65);
  preview->SetZoomPercent(0);    // at least 1 percent
  preview->DispatchMouseWheel(true);
  preview->DispatchMouseWheel(false);
  EXPECT_EQ(events, (std::vector<std::string>{"zoom 65", "zoom 1", "down", "up"}));
}

TEST(QtdocRichView, WritingAndFormattingTheView) {
  vcl::TForm form(nullptr);
  auto* view = new TRichView(&form);
  auto* style = new TRVStyle(&form);
  EXPECT_TRUE(view->Styles().textStyles.empty()) << "no style set: plain styles";
  style->SetStyles(richdoc::ReportStyles());
  view->SetStyle(style);
  EXPECT_EQ(&view->Styles(), &style->Styles());
  const unsigned revision = view->Revision();
  view->AddNL("a", 2, 0);
  view->Add(" b", 0);
  EXPECT_EQ(view->Revision(), revision) << "writing alone does not redraw";
  view->Format();
  EXPECT_EQ(view->ItemCount(), 1);
  EXPECT_GT(view->Revision(), revision);
  view->Clear();
  EXPECT_EQ(view->ItemCount(), 0);
  delete style;
  EXPECT_EQ(view->Style(), nullptr);
}

TEST(QtdocRichView, FormResourcesNameTheControls) {
  RegisterRichViewClasses();
  const fs::path folder = fs::path(PELVARN_TEST_OUTPUT_DIR) / "qtdoc_richview";
  fs::create_directories(folder);
  std::ofstream(folder / "TDoc.form") << "form TDoc\n"
                                          "object RVStyle1: TRVStyle\n"
                                          "object rvp: TRVPrint\n"
                                          "object rv: TRichView\n"
                                          "  Align = alClient\n"
                                          "object rvpv: TRVPrintPreview\n"
                                          "  Visible = false\n";
  vcl::TForm form(nullptr);
  vcl::LoadFormResourceFile(form, folder / "TDoc.form", vcl::THandlerTable{});
  EXPECT_NE(form.Find<TRichView>("rv"), nullptr);
  EXPECT_NE(form.Find<TRVPrint>("rvp"), nullptr);
  EXPECT_NE(form.Find<TRVStyle>("RVStyle1"), nullptr);
  ASSERT_NE(form.Find<TRVPrintPreview>("rvpv"), nullptr);
  EXPECT_FALSE(form.Find<TRVPrintPreview>("rvpv")->Visible());
}

}  // namespace
}  // namespace pelvarn::qtdoc
