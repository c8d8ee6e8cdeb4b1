// A hive file of arbitrary bytes: no crash, and what was read is written back so
// that reading it again gives the same hive.
#include <cstddef>
#include <cstdint>

#include "platform/registry_hive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RegKeyTree defaults;
  defaults.Add(QStringLiteral("Volatile Environment"))
      .values.Put({QStringLiteral("APPDATA"), platform::RegDataType::String, QStringLiteral("/d"), 0, {}});
  platform::RegistryHive hive(defaults);
  hive.Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  const QByteArray once = hive.Serialize();
  platform::RegistryHive again(defaults);
  again.Parse(once);
  if (again.Serialize() != once) __builtin_trap();
  hive.SubKeys(QString());
  hive.Values(QStringLiteral("Volatile Environment"));
  return 0;
}
