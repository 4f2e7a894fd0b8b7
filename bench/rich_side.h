// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rich card side of the hypertext benchmarks (about 2,000 characters, 20 links, 5
// pictures, mixed formatting).

#include <string>

namespace karteo::bench {

inline constexpr int kRichSidePictures = 5;

// The file name of picture 0..4; with jpegAndBmp the pictures alternate between JPEG and BMP
// files, otherwise all are BMP files.
inline std::string RichSidePicture(int picture, bool jpegAndBmp) {
  return "bild" + std::to_string(picture) + (jpegAndBmp && picture % 2 == 0 ? ".jpg" : ".bmp");
}

// Sentences with bold, italic and sized words, a link in every sentence and a picture in every
// fourth one.
inline std::string RichSide(bool jpegAndBmp) {
  std::string side;
  for (int sentence = 0; sentence < 20; ++sentence) {
    side += "Der <b>Satz</b> Nummer " + std::to_string(sentence) +
            " hat <i>kursive</i> und <font size=\"14\">grosse</font> Worte, dann ";
    side += "<a href=\"" + std::to_string(sentence + 1) + "\">Verweis " + std::to_string(sentence) +
            "</a> ";
    if (sentence % 4 == 0)
      side += "<img src=\"" + RichSidePicture(sentence / 4, jpegAndBmp) + "\">";
    side += sentence % 3 == 0 ? "<br>" : " ";
  }
  return side;
}

}  // namespace karteo::bench
