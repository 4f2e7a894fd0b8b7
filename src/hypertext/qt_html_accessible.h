// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "hypertext/hypertext_renderer.h"

class QWidget;

namespace karteo {

// A hypertext page as assistive tools read it: the paint box of a TFrameHtml is a document
// whose text is the side's text in reading order (links included, line breaks as "\n") and
// whose children are its links (role link, named by their text, described by their target
// card, with the press action) and its pictures (named by PictureName). Installed with the
// first frame.
void InstallHtmlPageAccessibility();

// The page's text for readers, UTF-16: text, line break and link pieces.
QString ReadingTextOf(const std::vector<ShownPiece>& shown);

// Tells assistive tools that the page now shows another text.
void AnnouncePageChanged(QWidget& paintBox, const std::vector<ShownPiece>& before,
                         const std::vector<ShownPiece>& after);
// Tells assistive tools that the focus ring moved onto that shown link.
void AnnounceLinkFocus(QWidget& paintBox, int shownIndex);

}  // namespace karteo
