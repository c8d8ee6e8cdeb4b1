/*
 * A TFormStorage on a form writes the named control properties and the window placement to a
 * registry key, and restores them before the form's OnShow. The Window fixture starts its two spin
 * edits at 1 and 2 and records the first one's value at show time. Stored reads one value back
 * from the key, telling a missing key from a missing value.
 */
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "sandbox.h"
#include "scripted_services.h"
#include "vcl/formstorage.h"
#include "vcl/spinedit.h"

using namespace vcl;

namespace {

// The main window's part that the storage keeps: two fields and the placement.
struct Window {
  TForm form{nullptr};
  TRxSpinEdit* zins = new TRxSpinEdit(&form);
  TRxSpinEdit* fee = new TRxSpinEdit(&form);
  TFormStorage* storage = new TFormStorage(&form);
  double zinsAtShow = -1;

  Window() {
    zins->SetName("ZinsEd");
    zins->SetParent(&form);
    zins->SetValue(1);
    fee->SetName("OrderGebEd");
    fee->SetParent(&form);
    fee->SetValue(2);
    // IniFileName and IniSection together name the key that Stored opens, joined by a backslash.
    storage->IniFileName = "Software\\Roduzura";
    storage->IniSection = "TMainForm";
    // Each entry is Component.Property; the stored value name swaps the dot for an underscore, as
    // in ZinsEd_Value.
    storage->StoredProps = {"ZinsEd.Value", "OrderGebEd.Value"};
    form.SetClientSize(300, 200);
    // The value seen in OnShow tells whether restoring happened before the event.
    form.OnShow = [this](TComponent*) { zinsAtShow = zins->Value(); };
  }
};

QString Stored(const QString& name) {
  platform::Registry registry(platform::HKEY_CURRENT_USER, platform::KEY_READ);
  if (!registry.OpenKeyReadOnly("Software\\Roduzura\\TMainForm")) return "<no key>";
  return registry.ValueExists(name) ? registry.ReadString(name) : "<none>";
}

}  // namespace

TEST(FormStorage, NothingStoredLeavesTheInitialValues) {
  testsupport::Sandbox sandbox;
  Window w;
  w.form.Show();
  EXPECT_EQ(w.zins->Value(), 1.0);
  EXPECT_EQ(w.fee->Value(), 2.0);
}

TEST(FormStorage, SavesWhenClosingAndRestoresBeforeTheShowEvent) {
  testsupport::Sandbox sandbox;
  {
    Window w;
    w.form.Show();
    w.zins->SetValue(3.5);
    w.fee->SetText("0,5x");  // no number: the field reads its lower bound
    // NormPos keeps left, top, right and bottom: 40 + 320 = 360 and 50 + 210 = 260.
    w.form.Window()->setGeometry(40, 50, 320, 210);
    w.form.Close();
  }
  EXPECT_EQ(Stored("ZinsEd_Value"), "3.5");
  EXPECT_EQ(Stored("OrderGebEd_Value"), "0");
  EXPECT_EQ(Stored("NormPos"), "40,50,360,260");
  EXPECT_EQ(Stored("ShowCmd"), "1");
  for (const char* name : {"FormVersion", "Flags", "PixelsPerInch", "MinMaxPos", "Visible"}) {
    EXPECT_NE(Stored(name), "<none>") << name;
  }

  Window again;
  again.form.Show();
  EXPECT_EQ(again.zinsAtShow, 3.5);
  EXPECT_EQ(again.zins->Text(), "3.50");
  EXPECT_EQ(again.fee->Value(), 0.0);
  EXPECT_EQ(again.form.Window()->geometry(), QRect(40, 50, 320, 210));
}

TEST(FormStorage, SavesAtDestructionWhenNoCloseQueryAllowedItAndRefusedCloseSavesNothing) {
  testsupport::Sandbox sandbox;
  {
    Window w;
    // With every close refused, Close writes nothing; the values are written when the form is
    // destroyed at the end of the scope.
    w.form.OnCloseQuery = [](TComponent*, bool& canClose) { canClose = false; };
    w.form.Show();
    w.zins->SetValue(7);
    w.form.Close();
    EXPECT_EQ(Stored("ZinsEd_Value"), "<no key>");
  }
  EXPECT_EQ(Stored("ZinsEd_Value"), "7");
}

TEST(FormStorage, DamagedValuesAreIgnored) {
  testsupport::Sandbox sandbox;
  {
    platform::Registry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Roduzura\\TMainForm", true));
    // An unparsable number and an unparsable placement leave the initial value 1 and the window
    // still shows.
    registry.WriteString("ZinsEd_Value", "viel");
    registry.WriteString("NormPos", "1,2,x,4");
  }
  Window w;
  w.form.Show();
  EXPECT_EQ(w.zins->Value(), 1.0);
}

// A hand-edited hive once kept the main window from ever appearing: a value of another
// type raised "Invalid data type" inside the first showing.
TEST(FormStorage, ValuesOfAnotherTypeAreIgnoredAndTheWindowShows) {
  testsupport::Sandbox sandbox;
  testsupport::ScriptedMessageBoxes boxes;
  {
    platform::Registry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Roduzura\\TMainForm", true));
    // Integer and binary values stand where strings are expected; they are skipped instead of
    // raising an error during the show.
    registry.WriteInteger("NormPos", 1);
    registry.WriteInteger("ShowCmd", 3);
    registry.WriteBinaryData("ZinsEd_Value", "\x05");
    registry.WriteExpandString("OrderGebEd_Value", "4.5");
  }
  Window w;
  w.form.Show();
  EXPECT_TRUE(w.form.Visible());
  EXPECT_EQ(w.zinsAtShow, 1.0);
  EXPECT_EQ(w.fee->Value(), 4.5);  // an expandable string is a string
  EXPECT_FALSE(w.form.Window()->isMaximized());
  // No message box reports the values of the wrong type.
  EXPECT_TRUE(boxes.shown().empty());
}
