// Draws a text's QR code on a canvas, dark modules on white with the four modules of white around it
// that a reader needs, made by the QR library the page is handed (qrcode-generator).

// The canvas's side in pixels, at most: sharp on a phone's screen and on paper.
const kLargest = 600;
const kQuietZone = 4;

export function drawQrCode(canvas, makeQr, text) {
  const qr = makeQr(0, 'M');  // the smallest version that holds the text; 15% of it may be lost
  qr.addData(text);
  qr.make();
  const modules = qr.getModuleCount();
  const cell = Math.max(1, Math.floor(kLargest / (modules + 2 * kQuietZone)));
  canvas.width = canvas.height = cell * (modules + 2 * kQuietZone);
  const context = canvas.getContext('2d');
  context.fillStyle = 'white';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = 'black';
  for (let row = 0; row < modules; ++row) {
    for (let column = 0; column < modules; ++column) {
      if (qr.isDark(row, column)) context.fillRect((column + kQuietZone) * cell, (row + kQuietZone) * cell, cell, cell);
    }
  }
}
