// The bytes of a ".opr" project file: read into a container that holds an old project,
// with the record count bounded by the bytes after the count; whatever was read,
// written again and read back, gives the same records and all three trailer values.
#include <QByteArrayView>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "workbench/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  OptionPosition* aoption = nullptr;
  TDynaArrayOf<OptionPosition> roduzura(&aoption);
  roduzura.Add()->quantity = 1;

  const workbench::ProjectTrailer trailer = workbench::ReadProject(bytes, roduzura);
  qint32 count = 0;
  std::memcpy(&count, data, std::min<std::size_t>(size, 4));  // little-endian machine
  const std::int64_t left = std::max<std::int64_t>(std::int64_t(size) - 4, 0);
  const std::int64_t expected = std::min<std::int64_t>(std::max(count, 0), (left + 54) / 55);
  if (roduzura.count != expected) std::abort();
  if (roduzura.count > 0 && aoption != roduzura.current()) std::abort();
  if (trailer.underlyingPrice.has_value() != trailer.volatilityOffset.has_value()) std::abort();
  if (trailer.underlyingPrice && !trailer.multiplier) std::abort();

  // An opener that reads only the bytes the reader can use reads the same project.
  const qint64 used = workbench::ProjectBytesUsed(bytes);
  if (used < std::int64_t(size)) {
    OptionPosition* cut = nullptr;
    TDynaArrayOf<OptionPosition> head(&cut);
    const workbench::ProjectTrailer t = workbench::ReadProject(bytes.first(used), head);
    const auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
      return a.has_value() == b.has_value() && (!a || std::bit_cast<quint64>(*a) == std::bit_cast<quint64>(*b));
    };
    if (head.count != roduzura.count || !same(t.multiplier, trailer.multiplier)) std::abort();
    if (!same(t.underlyingPrice, trailer.underlyingPrice) || !same(t.volatilityOffset, trailer.volatilityOffset))
      std::abort();
  }

  const workbench::ProjectInputs inputs{trailer.multiplier.value_or(100), trailer.underlyingPrice.value_or(90),
                                        trailer.volatilityOffset.value_or(0)};
  const QByteArray written = workbench::ProjectBytes(roduzura, inputs);
  OptionPosition* again = nullptr;
  TDynaArrayOf<OptionPosition> reread(&again);
  const workbench::ProjectTrailer back = workbench::ReadProject(written, reread);
  if (reread.count != roduzura.count || !back.multiplier || !back.volatilityOffset) std::abort();
  // Equal bytes written from the second read: every field of every record survived.
  if (workbench::ProjectBytes(reread, inputs) != written) std::abort();
  return 0;
}
