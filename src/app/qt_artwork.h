// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace karteo {

// The slogan window's picture: the program's icon and the slogan on a yellow note, drawn for
// a screen of the given device pixel ratio so that it stays sharp on scaled desktops.
QPixmap SloganPicture(const QString& slogan, qreal devicePixelRatio);

}  // namespace karteo
