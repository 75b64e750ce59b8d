// The main menu TForm1: its accordion of three categories, the preview pictures under the mouse,
// the opening of connection forms through the registry (and the refusal of a type whose form is
// not built), projects opened through "ABRIR ARQUIVO", and the hand-over of a project of another
// type from one connection form to the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/Ua.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/Menus.h"
#include "tests/app/shell/ShellTeste.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

struct LiberarMenu {
  void operator()(TForm1* menu) const { vcl::TObject::Free(menu); }
};
using Menu = std::unique_ptr<TForm1, LiberarMenu>;

class ShellMenu : public ShellTeste {
 protected:
  Menu NovoMenu() {
    Menu menu(new TForm1(nullptr, registro));
    menu->Show();
    return menu;
  }

  static vcl::TLabel& Item(const TForm1& menu, int tipo) {
    for (int i = 0; i < menu.ComponentCount(); ++i)
      if (auto* item = dynamic_cast<vcl::TLabel*>(menu.Components(i)); item && item->Tag() == tipo) return *item;
    throw std::runtime_error("no menu item of type " + std::to_string(tipo));
  }

  static vcl::TControl& Controle(const TForm1& menu, const char* nome) {
    auto* controle = menu.Find<vcl::TControl>(nome);
    if (controle == nullptr) throw std::runtime_error(std::string("no control ") + nome);
    return *controle;
  }

  // The number of the open category (1 to 3), 0 when all are closed.
  static int CategoriaAberta(const TForm1& menu) {
    const vcl::TPanel* paineis[] = {menu.p1, menu.p2, menu.p3};
    int aberta = 0;
    for (int i = 0; i < 3; ++i) {
      if (paineis[i]->Tag() != 555) {
        EXPECT_EQ(aberta, 0) << "two categories open";
        aberta = i + 1;
      }
    }
    return aberta;
  }

  // The tags of the preview slots up to and including the first slot after slot 0 with Tag 0.
  static std::vector<int> TagsDosSlots(const TForm1& menu) {
    std::vector<int> tags;
    for (int i = 0; i < TForm1::kNumeroSlots; ++i) {
      tags.push_back(menu.Slot(i)->Tag());
      if (i > 0 && menu.Slot(i)->Tag() == 0) break;
    }
    return tags;
  }

  // The slots in the picture area (not parked).
  static std::vector<int> SlotsMostrados(const TForm1& menu) {
    std::vector<int> mostrados;
    for (int i = 0; i < TForm1::kNumeroSlots; ++i)
      if (menu.Slot(i)->Left() != TForm1::kEsquerdaEstacionado) mostrados.push_back(i);
    return mostrados;
  }

  static void ConferirLeiaute(const TForm1& menu) {
    EXPECT_EQ(menu.im_1->Top(), menu.im_4->Top() + menu.im_4->Height() + 10);
    const vcl::TImage* barras[] = {menu.im_1, menu.im_2, menu.im_3};
    const vcl::TPanel* paineis[] = {menu.p1, menu.p2, menu.p3};
    const vcl::TPanel* setas[] = {menu.Panel1, menu.Panel2, menu.Panel3};
    const vcl::TImage* abertas[] = {menu.im1a, menu.im2a, menu.im3a};
    const vcl::TImage* fechadas[] = {menu.im1b, menu.im2b, menu.im3b};
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        EXPECT_EQ(barras[i]->Top(), paineis[i - 1]->Top() + paineis[i - 1]->Height() + 10) << i;
      }
      EXPECT_EQ(paineis[i]->Top(), barras[i]->Top() + barras[i]->Height() + 3) << i;
      EXPECT_EQ(setas[i]->Left(), barras[i]->Left() + 2) << i;
      EXPECT_EQ(setas[i]->Top(), barras[i]->Top() + 2) << i;
      const bool aberta = paineis[i]->Tag() != 555;
      EXPECT_EQ(abertas[i]->Visible(), aberta) << i;
      EXPECT_EQ(fechadas[i]->Visible(), !aberta) << i;
      constexpr int kAlturasAbertas[] = {73, 238, 132};
      EXPECT_EQ(paineis[i]->Height(), aberta ? kAlturasAbertas[i] : 0) << i;
    }
    EXPECT_EQ(menu.Panel4->Left(), menu.im_4->Left() + 2);
    EXPECT_EQ(menu.Panel4->Top(), menu.im_4->Top() + 2);
  }

  // Where a slot shows its picture: centred in the 480-pixel area that begins at x = 350.
  static int EsquerdaCentrada(const vcl::TImage* slot) { return 350 + (480 - slot->Width()) / 2; }
};

TEST_F(ShellMenu, MenuComecaComBasesDePilarAbertaEAPreviaPadrao) {
  Menu menu = NovoMenu();
  EXPECT_EQ(menu->ClientWidth(), 832);
  EXPECT_EQ(menu->ClientHeight(), 508);
  EXPECT_EQ(menu->Caption(), "Pelvarn:: Selecione um item nos menus abaixo");
  EXPECT_EQ(Form1, menu.get());
  EXPECT_TRUE(servicos.Log().empty());

  EXPECT_EQ(CategoriaAberta(*menu), 1);
  EXPECT_EQ(menu->p1->Tag(), 556);
  ConferirLeiaute(*menu);
  EXPECT_EQ(menu->p2->Left(), menu->p1->Left());
  EXPECT_EQ(menu->p3->Left(), menu->p1->Left());
  EXPECT_EQ(menu->p1->Left(), menu->im_1->Left());

  // Slot 0 holds the default picture and shows it; the column-base pictures wait in slots 1 to 3.
  EXPECT_EQ(TagsDosSlots(*menu), (std::vector<int>{0, 21, 22, 23, 0}));
  EXPECT_EQ(menu->Slot(5)->Tag(), 555);
  EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{0});
  const vcl::TImage* padrao = menu->Slot(0);
  EXPECT_EQ(padrao->Left(), EsquerdaCentrada(padrao));
  EXPECT_EQ(padrao->Top(), (508 - padrao->Height()) / 2 + 9);
  EXPECT_EQ(padrao->Picture().FileName().filename(), "fini_st.bmp");
  EXPECT_EQ(menu->PreviaMostrada(), 0);
  EXPECT_EQ(menu->Color(), padrao->Picture().Pixel(1, 1).value());

  // Each bar shows its picture with its caption written over it at the bar's left + 5.
  const std::pair<const vcl::TImage*, const char*> barras[] = {
      {menu->im_4, "ABRIR ARQUIVO"}, {menu->im_1, "BASES DE PILAR"}, {menu->im_2, "LIGAÇÕES"}, {menu->im_3, "EMENDAS"}};
  for (const auto& [barra, texto] : barras) {
    EXPECT_EQ(barra->Picture().FileName().filename(), "bt_background.bmp") << texto;
    EXPECT_EQ(barra->Width(), 238) << texto;
    ASSERT_EQ(barra->Canvas().Operations().size(), 1u) << texto;
    const vcl::TCanvasOperation& escrita = barra->Canvas().Operations()[0];
    EXPECT_EQ(escrita.text, texto);
    EXPECT_EQ(escrita.x, barra->Left() + 5);
    EXPECT_EQ(escrita.y, 3);
    EXPECT_EQ(escrita.font.Name(), "Arial");
    EXPECT_EQ(escrita.font.Size(), 14);
    EXPECT_EQ(escrita.font.Color(), vcl::clWhite);
    EXPECT_FALSE(escrita.opaque);
  }
  // The hidden item of type 8 never shows.
  EXPECT_FALSE(Item(*menu, 8).Visible());
}

TEST_F(ShellMenu, AcordeaoAbreUmaCategoriaDeCadaVez) {
  Menu menu = NovoMenu();
  struct Passo {
    const char* clique;  // a bar or an arrow
    int aberta;          // the open category afterwards
    std::vector<int> slots;
  };
  const std::vector<int> categoria1{0, 21, 22, 23, 0};
  const std::vector<int> categoria2{0, 11, 41, 3, 51, 50, 7, 8, 9, 2, 6, 10, 12, 13, 0};
  const std::vector<int> categoria3{0, 31, 32, 33, 34, 35, 36, 0};
  const Passo passos[] = {
      {"im_1", 0, categoria1},  // the bar of the open category closes it
      {"im_1", 1, categoria1},
      {"im_2", 2, categoria2},  // another bar closes the open one and opens its own
      {"im_3", 3, categoria3},
      {"im3a", 0, categoria3},  // the arrow of the open category acts like its bar
      {"im2b", 2, categoria2},  // the arrow of a closed one too
      {"im1b", 1, categoria1},
  };
  for (const Passo& passo : passos) {
    ASSERT_TRUE(vcl::UserClick(Controle(*menu, passo.clique))) << passo.clique;
    EXPECT_EQ(CategoriaAberta(*menu), passo.aberta) << passo.clique;
    EXPECT_EQ(TagsDosSlots(*menu), passo.slots) << passo.clique;
    EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{0}) << passo.clique;
    ConferirLeiaute(*menu);
  }
  EXPECT_EQ(menu->p3->Tag(), 555);
  ASSERT_TRUE(vcl::UserClick(*menu->im_3));
  EXPECT_EQ(menu->p3->Tag(), 557);
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellMenu, MouseSobreUmItemSublinhaSoEleEMostraSoSuaPrevia) {
  Menu menu = NovoMenu();
  ASSERT_TRUE(vcl::UserClick(*menu->im_2));
  vcl::TLabel& item3 = Item(*menu, 3);
  vcl::TLabel& item51 = Item(*menu, 51);
  auto sublinhado = [](const vcl::TControl& c) { return c.Font().Style().Contains(vcl::fsUnderline); };
  auto slotDe = [&](int tipo) {
    for (int i = 1; i < TForm1::kNumeroSlots; ++i)
      if (menu->Slot(i)->Tag() == tipo) return i;
    return -1;
  };

  item3.DispatchMouseMove({}, 5, 5);
  EXPECT_TRUE(sublinhado(item3));
  EXPECT_EQ(menu->Destacado(), &item3);
  EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{slotDe(3)});
  EXPECT_EQ(menu->Slot(slotDe(3))->Left(), EsquerdaCentrada(menu->Slot(slotDe(3))));

  item51.DispatchMouseMove({}, 5, 5);
  EXPECT_FALSE(sublinhado(item3));
  EXPECT_TRUE(sublinhado(item51));
  EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{slotDe(51)});

  // The mouse resting on the preview picture keeps it.
  menu->Slot(slotDe(51))->DispatchMouseMove({}, 100, 100);
  EXPECT_TRUE(sublinhado(item51));
  EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{slotDe(51)});

  // The empty part of the form shows the default picture again.
  menu->DispatchMouseMove({}, 700, 20);
  EXPECT_FALSE(sublinhado(item51));
  EXPECT_EQ(menu->Destacado(), nullptr);
  EXPECT_EQ(SlotsMostrados(*menu), std::vector<int>{0});
  EXPECT_EQ(menu->PreviaMostrada(), 0);

  // A bar raises its own arrow button only; the open panel's arrow keeps its bevel when the mouse
  // leaves the bars, the closed ones lose theirs.
  menu->im_3->DispatchMouseMove({}, 100, 10);
  EXPECT_EQ(menu->UltimaBarra(), 5553);
  EXPECT_EQ(menu->Panel3->BevelOuter(), vcl::bvRaised);
  EXPECT_EQ(menu->Panel1->BevelOuter(), vcl::bvNone);
  EXPECT_EQ(menu->Panel4->BevelOuter(), vcl::bvNone);
  menu->im2a->DispatchMouseMove({}, 3, 3);
  EXPECT_EQ(menu->Panel2->BevelOuter(), vcl::bvRaised);
  EXPECT_EQ(menu->Panel3->BevelOuter(), vcl::bvNone);
  item3.DispatchMouseMove({}, 5, 5);
  EXPECT_EQ(menu->Panel2->BevelOuter(), vcl::bvRaised);
  menu->im_4->DispatchMouseMove({}, 100, 10);
  EXPECT_EQ(menu->Panel4->BevelOuter(), vcl::bvRaised);
  menu->p2->DispatchMouseMove({}, 1, 1);
  EXPECT_EQ(menu->Panel4->BevelOuter(), vcl::bvNone);
  EXPECT_FALSE(sublinhado(item3));
}

TEST_F(ShellMenu, ItemAbreOFormularioRegistradoComOMenuEscondido) {
  registro.Registrar(50, FabricaTeste(50));
  Menu menu = NovoMenu();
  ASSERT_TRUE(vcl::UserClick(*menu->im_2));
  servicos.QueueModal("TfMenuTeste", [&](vcl::TForm& f) {
    auto& formulario = dynamic_cast<TfMenuTeste&>(f);
    EXPECT_EQ(formulario.TipoLigacao(), 50);
    EXPECT_EQ(formulario.Owner(), menu.get());
    EXPECT_EQ(formulario.ArquivoAtual(), "");
    EXPECT_FALSE(menu->Visible());
    EXPECT_EQ(menu->Caption(), "VIGA-PILAR COM DUPLA TALA DE ALMA");
    EXPECT_EQ(menu->TipoEscolhido(), 50);
    f.Close();
  });
  ASSERT_TRUE(vcl::UserClick(Item(*menu, 50)));
  EXPECT_EQ(servicos.ModalRuns(), std::vector<std::string>{"TfMenuTeste"});
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Caption(), kTituloMenu);
  EXPECT_EQ(menu->Hint(), "");
  EXPECT_EQ(menu->CaminhoProjeto(), "");
  // The form was freed with its owner's list.
  for (int i = 0; i < menu->ComponentCount(); ++i)
    EXPECT_EQ(dynamic_cast<Tfpai*>(menu->Components(i)), nullptr);
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellMenu, TipoSemFormularioConstruidoAvisaENaoAbre) {
  registro.Registrar(50, FabricaTeste(50));
  Menu menu = NovoMenu();
  ASSERT_TRUE(vcl::UserClick(*menu->im_2));
  ASSERT_TRUE(vcl::UserClick(Item(*menu, 7)));
  EXPECT_TRUE(servicos.ModalRuns().empty());
  EXPECT_EQ(servicos.LogTexts(),
            std::vector<std::string>{std::string(kMensagemLigacaoIndisponivel) + "VIGA-PILAR COM CHAPA DE TOPO"});
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Caption(), kTituloMenu);
  EXPECT_EQ(menu->Hint(), "");
}

TEST_F(ShellMenu, AbrirArquivoAbreOFormularioDoTipoDoProjeto) {
  registro.Registrar(50, FabricaTeste(50));
  const fs::path projeto = EscreverProjeto("dupla tala.kxn", "50");
  Menu menu = NovoMenu();
  for (const char* clique : {"im_4", "im4a"}) {
    servicos.QueueFile(projeto.string());
    servicos.QueueModal("TfMenuTeste", [&](vcl::TForm& f) {
      auto& formulario = dynamic_cast<TfMenuTeste&>(f);
      EXPECT_EQ(formulario.TipoLigacao(), 50);
      EXPECT_EQ(formulario.ArquivoAtual(), projeto.string());
      EXPECT_FALSE(menu->Visible());
      f.Close();
    });
    ASSERT_TRUE(vcl::UserClick(Controle(*menu, clique))) << clique;
    EXPECT_TRUE(menu->Visible()) << clique;
    EXPECT_EQ(menu->CaminhoProjeto(), "") << clique;
  }
  ASSERT_EQ(servicos.FileDialogs().size(), 2u);
  EXPECT_FALSE(servicos.FileDialogs()[0].save);
  EXPECT_EQ(servicos.FileDialogs()[0].title, "Selecione um arquivo para abrir");
  EXPECT_EQ(servicos.FileDialogs()[0].filter, "Arquivo KXN|*.kxn|Todos Arquivos|*.*");
  EXPECT_EQ(servicos.ModalRuns().size(), 2u);
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellMenu, ArquivoQueNaoAbreNaoAtrapalhaOProximoItem) {
  registro.Registrar(3, FabricaTeste(3));
  struct Caso {
    const char* oQue;
    std::string zuzNumber;  // empty: no ZuzNumber at all
    bool existe;
    bool cancelado;
    std::string mensagem;   // before the path; empty: no message
  };
  const Caso casos[] = {
      {"no ZuzNumber", "", true, false, kMensagemArquivoInvalido},
      {"ZuzNumber no number", "abc", true, false, kMensagemArquivoInvalido},
      {"ZuzNumber 0", "0", true, false, kMensagemArquivoInvalido},
      {"ZuzNumber negative", "-5", true, false, kMensagemArquivoInvalido},
      {"type 8 has no form", "8", true, false, kMensagemArquivoOutraVersao},
      {"a number no menu item has", "99", true, false, kMensagemArquivoOutraVersao},
      {"a file that does not exist", "3", false, false, ""},
      {"the dialog cancelled", "3", true, true, ""},
  };
  Menu menu = NovoMenu();
  ASSERT_TRUE(vcl::UserClick(*menu->im_2));
  for (const Caso& caso : casos) {
    servicos.ClearLog();
    fs::path projeto = EscreverProjeto("projeto.kxn", caso.zuzNumber);
    if (!caso.existe) {
      fs::remove(projeto);
      projeto = pasta / "nao existe.kxn";
    }
    if (caso.cancelado) servicos.QueueFileCancel();
    else servicos.QueueFile(projeto.string());
    ASSERT_TRUE(vcl::UserClick(*menu->im_4)) << caso.oQue;
    if (caso.mensagem.empty()) {
      EXPECT_TRUE(servicos.Log().empty()) << caso.oQue;
    } else {
      EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{caso.mensagem + projeto.string()}) << caso.oQue;
    }
    EXPECT_TRUE(servicos.ModalRuns().empty()) << caso.oQue;
    EXPECT_TRUE(menu->Visible()) << caso.oQue;
    EXPECT_EQ(menu->CaminhoProjeto(), "") << caso.oQue;
  }
  // The next connection chosen opens with its last values and no message.
  servicos.ClearLog();
  servicos.QueueModal("TfMenuTeste", [](vcl::TForm& f) {
    EXPECT_EQ(dynamic_cast<TfMenuTeste&>(f).ArquivoAtual(), "");
    f.Close();
  });
  ASSERT_TRUE(vcl::UserClick(Item(*menu, 3)));
  EXPECT_EQ(servicos.ModalRuns(), std::vector<std::string>{"TfMenuTeste"});
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellMenu, ProjetoDeOutroTipoPassaDeUmFormularioAoProximo) {
  registro.Registrar(3, FabricaTeste(3));
  registro.Registrar(11, FabricaTeste(11));
  const fs::path trelica = EscreverProjeto("trelica.kxn", "11");
  const fs::path chapa = EscreverProjeto("chapa de topo.kxn", "7");
  Menu menu = NovoMenu();
  ASSERT_TRUE(vcl::UserClick(*menu->im_2));

  // Inside the single-cleat form the user opens a truss project: that form closes, and the menu,
  // still hidden, opens the truss form with the file; closing it shows the menu.
  servicos.QueueModal("TfMenuTeste", [&](vcl::TForm& f) {
    auto& formulario = dynamic_cast<TfMenuTeste&>(f);
    EXPECT_EQ(formulario.TipoLigacao(), 3);
    servicos.QueueFile(trelica.string());
    ASSERT_TRUE(vcl::UserClick(*formulario.Abrir1));
    EXPECT_EQ(formulario.ArquivoPendente(), trelica.string());
  });
  servicos.QueueModal("TfMenuTeste", [&](vcl::TForm& f) {
    auto& formulario = dynamic_cast<TfMenuTeste&>(f);
    EXPECT_EQ(formulario.TipoLigacao(), 11);
    EXPECT_EQ(formulario.ArquivoAtual(), trelica.string());
    EXPECT_FALSE(menu->Visible());
    // And from here a project of a type whose form is not built yet.
    servicos.QueueFile(chapa.string());
    ASSERT_TRUE(vcl::UserClick(*formulario.Abrir1));
  });
  ASSERT_TRUE(vcl::UserClick(Item(*menu, 3)));

  EXPECT_EQ(servicos.ModalRuns(), (std::vector<std::string>{"TfMenuTeste", "TfMenuTeste"}));
  EXPECT_EQ(servicos.LogTexts(),
            std::vector<std::string>{std::string(kMensagemLigacaoIndisponivel) + "VIGA-PILAR COM CHAPA DE TOPO" +
                                     "\n\nCaminho:: " + chapa.string()});
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Caption(), kTituloMenu);
  EXPECT_EQ(menu->Hint(), "");
  EXPECT_EQ(menu->CaminhoProjeto(), "");
}

TEST_F(ShellMenu, FormularioQueFalhaAoAbrirDevolveOMenu) {
  registro.Registrar(13, [](vcl::TComponent*) -> FormularioLigacao { throw vcl::EFOpenError("falhou"); });
  Menu menu = NovoMenu();
  menu->DefinirCaminhoProjeto((pasta / "x.kxn").string());
  EXPECT_THROW(menu->Label4Click(&Item(*menu, 13)), vcl::EFOpenError);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Caption(), kTituloMenu);
  EXPECT_EQ(menu->Hint(), "");
  EXPECT_EQ(menu->CaminhoProjeto(), "");
}

TEST_F(ShellMenu, TeclaOuFiguraDeSaidaFechamOMenuEOPrograma) {
  struct Caso {
    const char* oQue;
    std::function<void(TForm1&)> acao;
  };
  const Caso casos[] = {
      {"a letter", [](TForm1& m) { vcl::Char k = 'q'; m.DispatchKeyPress(k); }},
      {"a blank", [](TForm1& m) { vcl::Char k = ' '; m.DispatchKeyPress(k); }},
      {"the exit picture", [](TForm1& m) { vcl::UserClick(*m.e); }},
  };
  for (const Caso& caso : casos) {
    vcl::Application().ResetTerminated();
    Menu menu = NovoMenu();
    vcl::Application().SetMainForm(menu.get());
    caso.acao(*menu);
    EXPECT_TRUE(vcl::Application().Terminated()) << caso.oQue;
    vcl::Application().SetMainForm(nullptr);
  }
}

TEST_F(ShellMenu, PreviaQueFaltaEMostradaComoErroEOMenuFicaComOQueConstruiu) {
  // A picture folder with the default preview but without the others nor the bar pictures.
  const fs::path figuras = pasta / "imagens";
  fs::create_directories(figuras);
  fs::copy_file(fs::path(PELVARN_PROGRAM_DIR) / "imagens" / "fini_st.bmp", figuras / "fini_st.bmp");
  vcl::SetPictureFolder(figuras);

  Menu menu = NovoMenu();
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Error);
  EXPECT_EQ(servicos.Log()[0].title, "Pelvarn");
  EXPECT_NE(servicos.Log()[0].text.find("fini_21.bmp"), std::string::npos) << servicos.Log()[0].text;
  // The bar pictures were skipped without a word; the captions are there.
  EXPECT_TRUE(menu->im_1->Picture().Empty());
  EXPECT_EQ(menu->im_1->Canvas().Operations().size(), 1u);
  EXPECT_EQ(menu->Slot(0)->Tag(), 0);

  // Later, the handler that loads a missing preview stops with the file error.
  EXPECT_THROW(vcl::UserClick(*menu->im_3), vcl::EFOpenError);
}

}  // namespace
}  // namespace pelvarn::testing
