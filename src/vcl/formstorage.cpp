/*
 * Keeps a window's placement and listed component properties in a registry key under
 * HKEY_CURRENT_USER, acting on the form's hook calls. The constructor registers the storage as a
 * hook of its form, and the destructor removes it. The first showing restores, a close that the
 * close query allowed saves, and destruction saves only when no save has completed before. Each
 * stored property is found by name among all components the form owns, at any depth.
 */
#include "vcl/formstorage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "platform/registry.h"
#include "vcl/application.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"

namespace vcl {
namespace {

// The component named `name` among those the window owns, directly or below.
TComponent* FindOwned(const TComponent& owner, const QString& name) {
  // Depth first, with names compared without regard to case: when two components share a name, the
  // first one met in this order wins.
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    TComponent* c = owner.Components(i);
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    if (TComponent* inner = FindOwned(*c, name)) return inner;
  }
  return nullptr;
}

// A stored property as text; nullopt for a property this storage does not know.
std::optional<QString> ReadProperty(TComponent* c, const QString& property) {
  // Only a spin edit's Value and an edit's Text are known; QString::number writes C-locale text
  // with up to 15 significant digits, e.g. "2.5".
  if (auto* spin = dynamic_cast<TRxSpinEdit*>(c); spin && property.compare("Value", Qt::CaseInsensitive) == 0) {
    return QString::number(spin->Value(), 'g', 15);
  }
  if (auto* edit = dynamic_cast<TEdit*>(c); edit && property.compare("Text", Qt::CaseInsensitive) == 0) {
    return edit->Text();
  }
  return std::nullopt;
}

void WriteProperty(TComponent* c, const QString& property, const QString& text) {
  if (auto* spin = dynamic_cast<TRxSpinEdit*>(c); spin && property.compare("Value", Qt::CaseInsensitive) == 0) {
    bool ok = false;
    // Text that does not parse as a C-locale number leaves the value as it was.
    const double value = text.trimmed().toDouble(&ok);
    if (ok) spin->SetValue(value);
  } else if (auto* edit = dynamic_cast<TEdit*>(c); edit && property.compare("Text", Qt::CaseInsensitive) == 0) {
    edit->SetText(text);
  }
}

// Right and bottom are exclusive: "10,20,110,70" gives a 100 by 50 rectangle at (10,20); an empty
// or reversed extent gives nothing.
std::optional<QRect> ParseRect(const QString& text) {
  const QStringList parts = text.split(',');
  if (parts.size() != 4) return std::nullopt;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (v[2] <= v[0] || v[3] <= v[1]) return std::nullopt;
  return QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1));
}

// A restored window must show at least a corner on some screen.
bool OnSomeScreen(const QRect& rect) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return true;
  for (QScreen* screen : screens) {
    if (screen->availableGeometry().intersects(rect)) return true;
  }
  return false;
}

// A stored text, or nothing for a value that is missing or of another type: such a
// value is ignored like one that does not parse, never raised as an error.
std::optional<QString> StoredText(const platform::Registry& registry, const QString& name) {
  const platform::RegDataType type = registry.GetDataType(name);
  if (type != platform::RegDataType::String && type != platform::RegDataType::ExpandString) return std::nullopt;
  return registry.ReadString(name);
}

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;

}  // namespace

// The default key is built from the executable's base name, e.g. "calc.exe" gives "Software\calc".
TFormStorage::TFormStorage(TForm* form)
    : TComponent(form),
      IniFileName("Software\\" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()),
      form_(form) {
  form_->AddHook(this);
}

TFormStorage::~TFormStorage() { form_->RemoveHook(this); }

QString TFormStorage::Key() const { return IniSection.isEmpty() ? IniFileName : IniFileName + "\\" + IniSection; }

void TFormStorage::RestoreFormPlacement() {
  platform::Registry registry(platform::HKEY_CURRENT_USER, platform::KEY_READ);
  if (!registry.OpenKeyReadOnly(Key())) return;
  for (const QString& path : StoredProps) {
    const QString component = path.section('.', 0, 0);
    // Everything after the first dot is the property: "ZinsEd.Value" is looked up as the value
    // ZinsEd_Value.
    const QString property = path.section('.', 1);
    const QString name = component + "_" + property;
    TComponent* c = FindOwned(*form_, component);
    const std::optional<QString> text = StoredText(registry, name);
    if (c != nullptr && text) WriteProperty(c, property, *text);
  }
  if (const std::optional<QRect> normal = ParseRect(StoredText(registry, "NormPos").value_or(QString()))) {
    // A placement wholly off every screen's available area is dropped, so the window opens where
    // it otherwise would.
    if (OnSomeScreen(*normal)) form_->Window()->setGeometry(*normal);
  }
  // A missing or non-numeric ShowCmd reads as 0 and changes nothing.
  if (StoredText(registry, "ShowCmd").value_or(QString()).toInt() == SW_SHOWMAXIMIZED) {
    form_->Window()->setWindowState(form_->Window()->windowState() | Qt::WindowMaximized);
  }
}

void TFormStorage::SaveFormPlacement() {
  platform::Registry registry(platform::HKEY_CURRENT_USER, platform::KEY_ALL_ACCESS);
  // On failure saved_ stays false, so destruction tries to save again.
  if (!registry.OpenKey(Key(), true)) return;
  QWidget* window = form_->Window();
  // A maximized window stores the normal geometry it returns to.
  const QRect normal = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
  const auto rect = [](const QRect& r) {
    return QString("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right() + 1).arg(r.bottom() + 1);
  };
  registry.WriteString("FormVersion", "0");
  registry.WriteString("Flags", "0");
  registry.WriteString("ShowCmd", QString::number(window->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
  registry.WriteString("PixelsPerInch", QString::number(window->logicalDpiY()));
  registry.WriteString("MinMaxPos", "-1,-1,-1,-1");
  registry.WriteString("NormPos", rect(normal));
  registry.WriteString("Visible", form_->Visible() ? "1" : "0");
  for (const QString& path : StoredProps) {
    const QString component = path.section('.', 0, 0);
    const QString property = path.section('.', 1);
    TComponent* c = FindOwned(*form_, component);
    if (c == nullptr) continue;
    // A property that cannot be read writes nothing, and any value stored earlier under that name
    // stays.
    if (const std::optional<QString> text = ReadProperty(c, property)) {
      registry.WriteString(component + "_" + property, *text);
    }
  }
  // Set only after every write, so a save that failed partway is tried again at destruction.
  saved_ = true;
}

// Restores only on the first showing, so a window hidden and shown again stays where the user left
// it.
void TFormStorage::FormShowing(TForm& /*form*/, bool first) {
  // Whatever goes wrong here is shown, and the window appears all the same.
  if (first && Active) SafeCall([this] { RestoreFormPlacement(); });
}

void TFormStorage::FormMayClose(TForm& /*form*/) {
  // Saves on every allowed close; once one save succeeds, destruction does not save again.
  if (!Active) return;
  // A registry that cannot be written must not keep the window from closing.
  SafeCall([this] { SaveFormPlacement(); });
}

void TFormStorage::FormDestroying(TForm& /*form*/) {
  if (Active && !saved_) SafeCall([this] { SaveFormPlacement(); });
}

}  // namespace vcl
