// The print document's page drawn with Qt's painter, from the same description the Rich Text
// writer reads: what "Stampa..." sends to the printer.
#pragma once

#include <QPagedPaintDevice>

#include "files/stampa.h"

namespace orv {

// The page of the document (7.6 x 9.4 inches) on the device, with no margins of the device's
// own: the drawing places everything from the paper's corner.
void ImpostaPagina(QPagedPaintDevice& device);

// The document drawn on the device, in the middle of paper larger than its page, starting a new
// page when the moves run past the first one. False when the device cannot be painted on.
bool DisegnaDocumento(QPagedPaintDevice& device, const DocumentoStampa& d);

}  // namespace orv
