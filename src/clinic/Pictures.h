/*
 * Builds the picture paths of patients, illnesses and medals from their ids, without checking that
 * the id exists.
 */
#pragma once

#include <string>

namespace veltrow {

// The pictures of the catalogues' entries, by id.

inline std::string portraitPicture(int patient, bool unlocked) {
    // Patient 3 while locked gives "m_anniu/bingrentujian/m_tubiaohui_3.png".
    const std::string stem = unlocked ? "m_tubiao_" : "m_tubiaohui_";
    return "m_anniu/bingrentujian/" + stem + std::to_string(patient) + ".png";
}

inline std::string illnessPicture(int illness) {
    return "m_anniu/jibingtujian/m_yc_" + std::to_string(illness) + ".png";
}

inline std::string medalPicture(int achievement) {
    return "m_anniu/chengjiu/m_xz_" + std::to_string(achievement) + ".png";
}

} // namespace veltrow
