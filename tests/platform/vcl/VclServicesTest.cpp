// The scripted services: queued answers and the log, failures for what was not queued, file
// dialogs, modal runs of forms, the virtual clock of timers, posted calls; and the parts of the
// model that go through the services (message boxes, closing forms, the application's end).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace pelvarn::vcl {
namespace {

class VclServices : public ::testing::Test {
 protected:
  // The terminated flag belongs to the application object, which outlives a single test, so a test
  // that ends the application would leave it set for the next one. This runs while services still
  // exists, before the fixture's members are destroyed.
  void TearDown() override { Application().ResetTerminated(); }
  // While this object exists, Services() answers from it: tests queue and inspect through this
  // member, and the code under test calls Services().
  ScriptedServices services;
};

TEST_F(VclServices, QuestionsTakeQueuedAnswersAndAreLogged) {
  services.QueueAnswer(mrYes);
  // The second argument is a text the question must contain; "salvar" occurs in the second
  // question. The first answer names no text, so it fits any wording. Answers are taken in the
  // order they were queued.
  services.QueueAnswer(mrCancel, "salvar");
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Algumas verificações não passaram!\n\nDeseja prosseguir?",
                           TQuestionButtons::YesNo),
            mrYes);
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Deseja salvar o seu trabalho?", TQuestionButtons::YesNoCancel),
            mrCancel);
  // A plain message needs no queued answer, but it goes into the same log as the questions, with
  // its question flag false.
  Services().ShowMessage(TMessageKind::Error, "KXN", "Acesso indevido a memória.");
  ASSERT_EQ(services.Log().size(), 3u);
  EXPECT_TRUE(services.Log()[1].question);
  EXPECT_EQ(services.Log()[1].kind, TMessageKind::Warning);
  EXPECT_EQ(services.Log()[1].buttons, TQuestionButtons::YesNoCancel);
  EXPECT_EQ(services.Log()[1].answer, mrCancel);
  EXPECT_FALSE(services.Log()[2].question);
  EXPECT_EQ(services.Log()[2].title, "KXN");
  EXPECT_EQ(services.LogTexts().back(), "Acesso indevido a memória.");
  EXPECT_TRUE(services.Failures().empty());
}

TEST_F(VclServices, WhatWasNotQueuedIsAFailureWithASafeAnswer) {
  std::vector<std::string> heard;
  // Failures are the expected outcome here, so they are collected instead of failing the test.
  services.SetFailureHandler([&](const std::string& m) { heard.push_back(m); });
  // The fallback depends on the buttons: mrCancel where there is a Cancel button, mrNo for a
  // Yes/No question.
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Deseja salvar o seu trabalho?", TQuestionButtons::YesNoCancel),
            mrCancel);
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Substituir?", TQuestionButtons::YesNo), mrNo);
  services.QueueAnswer(mrCancel);  // no Cancel button on a Yes/No question
  // The queued mrCancel is not returned, as this question has no such button; the misfit is
  // reported as heard[2] and the fallback mrNo comes back.
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Prosseguir?", TQuestionButtons::YesNo), mrNo);
  // The expected text does not occur in the next question, which is reported as heard[3] and names
  // the text that was wanted.
  services.QueueAnswer(mrYes, "substituí-lo");
  Services().Ask(TMessageKind::Warning, "Pelvarn", "Deseja prosseguir?", TQuestionButtons::YesNo);
  TOpenDialog dialog(nullptr);
  dialog.SetTitle("Selecione um arquivo para abrir");
  EXPECT_FALSE(dialog.Execute());
  services.QueueAnswer(mrNo);
  // The mrNo queued just before has no question to answer, so this check reports it as the last
  // failure.
  services.ExpectAllConsumed();

  // In order: two questions without an answer, one unfit answer, one wrong text, one dialog
  // without a file, one leftover answer. The indexes below depend on that order.
  ASSERT_EQ(heard.size(), 6u);
  EXPECT_NE(heard[0].find("Deseja salvar o seu trabalho?"), std::string::npos) << heard[0];
  EXPECT_NE(heard[0].find("no answer queued"), std::string::npos) << heard[0];
  EXPECT_NE(heard[2].find("does not fit"), std::string::npos) << heard[2];
  EXPECT_NE(heard[3].find("substituí-lo"), std::string::npos) << heard[3];
  EXPECT_NE(heard[4].find("Selecione um arquivo para abrir"), std::string::npos) << heard[4];
  EXPECT_NE(heard[5].find("not used"), std::string::npos) << heard[5];
  EXPECT_EQ(services.Failures(), heard);
}

TEST_F(VclServices, FileDialogsGiveTheQueuedFile) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  TSaveDialog sdl(nullptr);
  sdl.SetTitle("Salvar como");
  sdl.SetFilter("Arquivos KXN|*.kxn|Todos Arquivos|*.*");
  sdl.SetFileName("/obras/viga.kxn");
  services.QueueFile("/obras/viga 2");
  ASSERT_TRUE(sdl.Execute());
  EXPECT_EQ(sdl.FileName(), "/obras/viga 2") << "without a default extension the name stays as typed";
  ASSERT_EQ(services.FileDialogs().size(), 1u);
  EXPECT_TRUE(services.FileDialogs()[0].save);
  // The record holds the name the dialog was opened with, not the one chosen, so code that
  // proposes a file name can be checked.
  EXPECT_EQ(services.FileDialogs()[0].fileName, "/obras/viga.kxn");
  EXPECT_EQ(services.FileDialogs()[0].filter, "Arquivos KXN|*.kxn|Todos Arquivos|*.*");

  sdl.SetDefaultExt("dxf");
  // The name has no extension, so the default one is added: "/obras/detalhe" becomes
  // "/obras/detalhe.dxf". The 2 is the filter the user picks, read back through FilterIndex().
  services.QueueFile("/obras/detalhe", 2);
  ASSERT_TRUE(sdl.Execute());
  EXPECT_EQ(sdl.FileName(), "/obras/detalhe.dxf");
  EXPECT_EQ(sdl.FilterIndex(), 2);

  services.QueueFileCancel();
  EXPECT_FALSE(sdl.Execute());
  EXPECT_EQ(sdl.FileName(), "/obras/detalhe.dxf") << "a cancelled dialog leaves the name";
}

TEST_F(VclServices, ApplicationMessageBoxMapsButtonsAndIcons) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  Application().SetTitle("Pelvarn");
  // One answer is enough for three boxes: the ones with just an OK button take none from the
  // queue, and a missing answer would fail the test through the handler. The mrNo comes back as
  // IDNO.
  services.QueueAnswer(mrNo);
  EXPECT_EQ(Application().MessageBox("Deseja prosseguir com o valor declarado?", "", MB_YESNO | MB_ICONWARNING), IDNO);
  EXPECT_EQ(Application().MessageBox("Não é possível abrir arquivo!", "Pelvarn", MB_OK | MB_ICONINFORMATION), IDOK);
  ShowMessage("Não é permitido usar menos que dois parafuros!");
  ASSERT_EQ(services.Log().size(), 3u);
  EXPECT_EQ(services.Log()[0].title, "Pelvarn") << "an empty caption is the application's title";
  EXPECT_EQ(services.Log()[0].kind, TMessageKind::Warning);
  EXPECT_EQ(services.Log()[1].kind, TMessageKind::Information);
  EXPECT_EQ(services.Log()[2].kind, TMessageKind::Plain);
  EXPECT_EQ(services.Log()[2].title, "Pelvarn");
}

TEST_F(VclServices, TimersFireOnTheVirtualClock) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  TForm form(nullptr);
  std::vector<std::string> fired;
  auto* blink = new TTimer(&form);
  blink->SetInterval(300);
  // Now() inside a handler is the moment the timer was due, not the end of the Advance call that
  // fired it.
  blink->OnTimer = [&](TObject*) { fired.push_back("blink " + std::to_string(services.Now())); };
  auto* slow = new TTimer(&form);
  // Switched off while the interval is set, then on again below, so its count starts at time 0
  // with 500.
  slow->SetEnabled(false);
  slow->SetInterval(500);
  slow->OnTimer = [&](TObject*) {
    fired.push_back("slow " + std::to_string(services.Now()));
    if (services.Now() >= 1000) slow->SetEnabled(false);  // a handler may stop its own timer
  };
  slow->SetEnabled(true);

  // 299 is one short of the interval of 300; the next step of 1 reaches it exactly, which must
  // fire.
  services.Advance(299);
  EXPECT_TRUE(fired.empty());
  services.Advance(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"blink 300"}));
  fired.clear();
  // The clock runs from 300 to 1300. Both timers fire in order of due time: slow at 500 and 1000,
  // blink at 600, 900 and 1200.
  services.Advance(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"slow 500", "blink 600", "blink 900", "slow 1000", "blink 1200"}));
  // Blink is the one left, as slow switched itself off at 1000.
  EXPECT_EQ(services.ActiveTimerCount(), 1);

  // Enabling again, or a new interval, starts the count again.
  fired.clear();
  blink->SetEnabled(false);
  services.Advance(1000);
  blink->SetEnabled(true);
  services.Advance(299);
  EXPECT_TRUE(fired.empty());
  // The clock stands at 2599, one short of when blink was due. The new interval drops that count,
  // so the next firing is at 2599 + 100 = 2699 and not at 2600.
  blink->SetInterval(100);
  services.Advance(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"blink 2699"}));

  delete blink;  // a destroyed timer fires no more
  services.Advance(1000);
  EXPECT_EQ(services.ActiveTimerCount(), 0);
}

TEST_F(VclServices, ModalRunEndsWithTheResultTheScriptGives) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  TForm dialog(nullptr);
  dialog.SetName("ftab");
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  ok->SetModalResult(mrOk);
  std::vector<std::string> events;
  dialog.OnShow = [&](TObject*) { events.push_back("show"); };
  dialog.OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };

  // The script runs inside ShowModal, in place of the user, while the form is visible and modal.
  // It has to be queued before the call, since ShowModal does not return until the run is over.
  services.QueueModal("ftab", [&](TForm& f) {
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Modal());
    ok->Click();  // a button with a modal result closes the form
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));

  // A run can be queued under the form's class name as well as its own name "ftab". ModalRuns()
  // below records the class name in either case.
  services.QueueModal("TForm", [](TForm& f) { f.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel) << "closing a modal form gives mrCancel";
  // With a result instead of a script, the run ends at once with that result.
  services.QueueModal("ftab", mrAbort);
  EXPECT_EQ(dialog.ShowModal(), mrAbort);
  EXPECT_EQ(services.ModalRuns(), (std::vector<std::string>{"TForm", "TForm", "TForm"}));

  dialog.Show();
  // No run is queued, so the exception has to come before the services are asked for one;
  // otherwise the failure handler would fail the test.
  EXPECT_THROW(dialog.ShowModal(), EInvalidOperation) << "a visible form cannot be made modal";
}

TEST_F(VclServices, ARefusedCloseKeepsTheModalFormOpen) {
  std::vector<std::string> heard;
  services.SetFailureHandler([&](const std::string& m) { heard.push_back(m); });
  TForm form(nullptr);
  bool mayClose = false;
  form.OnClose = [&](TObject*, TCloseAction& action) {
    // caNone refuses the close. The flag is captured by reference, so the script can change its
    // mind in the middle of the run.
    if (!mayClose) action = caNone;
  };
  services.QueueModal("TForm", [&](TForm& f) {
    // Setting a result just asks for the close; processing messages makes the attempt. A refusal
    // puts the result back to mrNone, so the script must set a new one.
    f.SetModalResult(mrOk);
    services.ProcessMessages();  // the close is tried and refused
    EXPECT_FALSE(f.ModalEnded());
    EXPECT_EQ(f.ModalResult(), mrNone);
    mayClose = true;
    // Nothing is processed after this in the script; the close is carried out once the script
    // returns, and is now allowed.
    f.SetModalResult(mrYes);
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_TRUE(heard.empty());

  mayClose = false;
  // The one attempt is refused and the script ends. With nobody left to close the form, the
  // services report it and end the run with mrCancel rather than wait forever.
  services.QueueModal("TForm", [](TForm& f) { f.Close(); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0].find("left the modal form TForm open"), std::string::npos) << heard[0];

  heard.clear();
  mayClose = true;
  // Nothing is queued for this run, so it is reported as unexpected and ends with mrCancel.
  EXPECT_EQ(form.ShowModal(), mrCancel);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0].find("unexpected modal run of TForm"), std::string::npos) << heard[0];
}

TEST_F(VclServices, ClosingWithCaFreeDestroysTheFormAfterTheEvent) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  bool destroyed = false;
  // Created with new because caFree makes the form delete itself; a local form would be destroyed
  // a second time at the end of the scope.
  auto* form = new TForm(nullptr);
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  form->Show();
  form->Close();
  EXPECT_FALSE(destroyed) << "not within the event";
  // The destruction was posted by the close, so that the form outlives its own event handler; it
  // happens when messages are processed.
  services.ProcessMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(VclServices, ClosingTheMainFormEndsTheApplication) {
  services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  TForm main(nullptr);
  Application().SetMainForm(&main);
  bool canClose = false;
  // The handler reads canClose on each call, so the same Close() is refused first and accepted
  // after the flag changes.
  main.OnCloseQuery = [&](TObject*, bool& can) { can = canClose; };
  main.Show();
  main.Close();
  EXPECT_FALSE(Application().Terminated()) << "OnCloseQuery refused";
  canClose = true;
  main.Close();
  EXPECT_TRUE(Application().Terminated());
  EXPECT_TRUE(services.TerminateCalled());

  // A modal run while the application ends stops with mrCancel and no OnClose.
  TForm other(nullptr);
  bool closed = false;
  other.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  // The application ends from within the run, without the script closing the form or setting a
  // result.
  services.QueueModal("TForm", [](TForm&) { Application().Terminate(); });
  EXPECT_EQ(other.ShowModal(), mrCancel);
  EXPECT_FALSE(closed);
  // The application holds a pointer to main, a local of this test, so it is cleared before main
  // goes out of scope.
  Application().SetMainForm(nullptr);
}

TEST_F(VclServices, ShellOpenIsRecorded) {
  EXPECT_TRUE(Services().ShellOpen("/opt/pelvarn/help/KXN_HELP.HTM"));
  services.SetShellOpenResult(false);
  EXPECT_FALSE(Services().ShellOpen("https://example.invalid"));
  // Both calls are recorded, including the one that was told to fail.
  EXPECT_EQ(services.ShellOpened().size(), 2u);
}

}  // namespace
}  // namespace pelvarn::vcl
