// The names under which the class factory offers its objects.
#pragma once

namespace class_name {
inline constexpr char kFeatureSet[] = "CProfil";
inline constexpr char kCollection[] = "CControlSetProfil";
inline constexpr char kProfileLink[] = "CProfilLinkFromToReg";
inline constexpr char kStore[] = "ZDPROFQVP";
}  // namespace class_name
