/*
 * Checks the component layer: how an owner keeps and frees what it owns, how TApplication creates
 * windows and which one becomes the main window, and where exceptions thrown by event handlers end
 * up. Handlers that Qt signals trigger are caught and shown through the scripted message-box
 * service, while those run from code reach the caller.
 */
#include <gtest/gtest.h>
#include <QPushButton>

#include "scripted_services.h"
#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/form.h"
#include "vcl/textcontrols.h"

using namespace vcl;

namespace {

// Records its own destruction, to see the order in which an owner frees.
class Probe : public TComponent {
 public:
  // The log is held by reference, so the vector must be declared before the owners whose deletion
  // writes to it.
  Probe(TComponent* owner, QString name, std::vector<QString>& log) : TComponent(owner), log_(log) {
    SetName(std::move(name));
  }
  ~Probe() override { log_.push_back(Name()); }

 private:
  std::vector<QString>& log_;
};

}  // namespace

// ComponentCount counts only what is directly owned: B1 belongs to B, not to root. An index past
// the end throws vcl::Exception.
TEST(Component, OwnerListsOwnedInCreationOrderAndFreesLastFirst) {
  std::vector<QString> freed;
  auto* root = new TComponent(nullptr);
  new Probe(root, "A", freed);
  auto* b = new Probe(root, "B", freed);
  new Probe(b, "B1", freed);
  new Probe(root, "C", freed);
  ASSERT_EQ(root->ComponentCount(), 3);
  EXPECT_EQ(root->Components(0)->Name(), "A");
  EXPECT_EQ(root->Components(2)->Name(), "C");
  EXPECT_EQ(b->Owner(), root);
  EXPECT_THROW(root->Components(3), vcl::Exception);

  delete b;  // leaves its owner's list, and frees what it owns
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->Components(1)->Name(), "C");
  delete root;
  // "B" comes before "B1" because ~Probe logs before the TComponent base destructor frees what B
  // owns. Root then frees its remaining children last first: C, then A.
  EXPECT_EQ(freed, (std::vector<QString>{"B", "B1", "C", "A"}));
}

TEST(Component, ClassTestsAcceptDerivedClasses) {
  TForm form(nullptr);
  TComponent* bit = new TBitBtn(&form);
  TComponent* radio = new TRadioButton(&form);
  EXPECT_NE(dynamic_cast<TButton*>(bit), nullptr);
  EXPECT_NE(dynamic_cast<TWinControl*>(bit), nullptr);
  EXPECT_EQ(dynamic_cast<TCheckBox*>(radio), nullptr);
  EXPECT_NE(dynamic_cast<TButtonControl*>(radio), nullptr);
}

// CreateForm fills the pointer it is given, the first window created becomes MainForm, and the
// application owns its windows in creation order.
TEST(Application, OwnsWindowsInCreationOrderAndTheFirstIsMain) {
  TApplication app;
  std::vector<QString> created;
  TForm* first = nullptr;
  TForm* second = nullptr;
  app.CreateForm(first);
  app.CreateForm(second);
  EXPECT_EQ(Application(), &app);
  EXPECT_EQ(app.MainForm(), first);
  ASSERT_EQ(app.ComponentCount(), 2);
  EXPECT_EQ(app.Components(0), first);
  EXPECT_EQ(app.Components(1), second);
}

// The handler is set and the caption changed inside the constructor, yet OnCreate sees "built". So
// it runs only after construction has finished and the window is stored.
TEST(Application, CreationEventRunsOnceTheWindowIsBuiltAndStored) {
  struct Window : TForm {
    explicit Window(TComponent* owner) : TForm(owner) {
      OnCreate = [this](TComponent*) { sawCaption = Caption(); };
      SetCaption("built");
    }
    QString sawCaption;
  };
  TApplication app;
  Window* window = nullptr;
  app.CreateForm(window);
  EXPECT_EQ(window->sawCaption, "built");
}

// An exception leaving a handler run through Qt's signal is caught and shown with an empty
// caption, OK and an error icon. The second click shows the program still responds.
TEST(Application, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
  testsupport::ScriptedMessageBoxes boxes;
  TForm form(nullptr);
  auto* button = new TButton(&form);
  int clicks = 0;
  button->OnClick = [&](TComponent*) {
    ++clicks;
    throw std::runtime_error("Disk full");
  };
  // As the user clicks it: through Qt's signal.
  static_cast<QPushButton*>(button->Widget())->click();
  static_cast<QPushButton*>(button->Widget())->click();
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, "Disk full");
  EXPECT_EQ(boxes.shown()[0].caption, "");
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
}

// A handler triggered by a setter called from code passes its exception to that caller, and no box
// is shown.
TEST(Application, AnExceptionOfAHandlerRunByCodeTravelsToTheCaller) {
  testsupport::ScriptedMessageBoxes boxes;
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->OnChange = [](TComponent*) { throw std::runtime_error("I/O error 101"); };
  EXPECT_THROW(edit->SetText("x"), std::runtime_error);
  EXPECT_TRUE(boxes.shown().empty());
}
