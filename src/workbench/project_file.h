#pragma once
// The project file ".opr": a signed 32-bit count, that many 55-byte position records,
// then up to three 64-bit floats (multiplier, price of the underlying, volatility
// offset). Little-endian, no magic number. Plain code over bytes: the main window
// opens or replaces the file and moves the three values through its fields. The reader
// and the writer walk one list of the record's fields in file order, whose widths are
// checked against the 55 bytes when it is compiled.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

#include "common/dynaarray.h"
#include "workbench/option_position.h"

namespace workbench {

inline constexpr qsizetype kProjectRecordBytes = 55;

// The values after the records, each present only when the file holds it. Files
// this program writes hold all three.
struct ProjectTrailer {
  std::optional<double> multiplier;
  std::optional<double> underlyingPrice;
  std::optional<double> volatilityOffset;
};

// The three values a project is written with.
struct ProjectInputs {
  double multiplier = 0;
  double underlyingPrice = 0;
  double volatilityOffset = 0;
};

// Reads a project file's bytes: clears `positions` first, then appends one record for
// each that the count names, no more than the bytes after the count supply (a last
// partial record included; a count of 0 or below gives none). Missing bytes read as
// zero, flag bytes are kept as they stand (non-zero means true). Then the trailer:
// the multiplier when any byte is left, the price and the offset when any is left
// after that. Nothing here fails; a container out of memory raises its error.
ProjectTrailer ReadProject(QByteArrayView bytes, TDynaArrayOf<OptionPosition>& positions);

// How many bytes from its start a project file whose first bytes are `head` can have
// read at all (the count, the records it names, the trailer): what lies beyond is
// ignored, so an opener need not read it.
qint64 ProjectBytesUsed(QByteArrayView head);

// The size of the file ProjectBytes writes for `count` positions.
qint64 ProjectBytesFor(std::uint32_t count);

// The bytes of a project file: the positions in list order and the three inputs.
// Walks the container, so its cursor ends on the last record.
QByteArray ProjectBytes(TDynaArrayOf<OptionPosition>& positions, const ProjectInputs& inputs);

}  // namespace workbench
