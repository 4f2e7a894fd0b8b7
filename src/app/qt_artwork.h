#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace karteo {

// The program's own pictures, drawn rather than shipped so that they scale and need no files.

// The Karteo mark: a small stack of index cards.
QPixmap KarteoLogo(int size);

// The slogan window's picture: the slogan on a yellow note.
QPixmap SloganPicture(const QString& slogan);

// Toolbar and start frame pictures.
enum class Artwork {
  Quick,
  Save,
  Edit,
  Learn,
  Chart,
  Settings,
  Help,
  Exit,
  Examples,
  Manual,
  Typing
};
QIcon ArtworkIcon(Artwork artwork, int size);

}  // namespace karteo
