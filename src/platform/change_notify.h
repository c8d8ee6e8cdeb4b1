#pragma once
// Stand-in for SHChangeNotify. The menus and desktops here watch their folders
// themselves, so there is nobody to tell; the calls keep their place in the programs.
#include <QString>

namespace platform {

constexpr long SHCNE_CREATE = 0x00000002;
constexpr long SHCNE_UPDATEDIR = 0x00001000;
constexpr unsigned SHCNF_PATHW = 0x0005;
constexpr unsigned SHCNF_FLUSH = 0x1000;

inline void SHChangeNotify(long /*event*/, unsigned /*flags*/, const QString& /*path*/) {}

}  // namespace platform
