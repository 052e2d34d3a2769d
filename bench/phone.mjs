// The phone the web benchmarks start the game on: a 412 x 915 screen at density 2.6, a slow 4G link
// (150 ms, 1.6 Mbit/s) and a CPU four times slower; a page made in a browser context is made that
// phone by phonePage.
export const kPhone = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
// puppeteer's names: bytes a second each way, and the round trip's delay in ms.
export const kLink = { latency: 150, download: (1.6e6 / 8) * 0.9, upload: (750e3 / 8) * 0.9 };
export const kCpuSlowdown = 4;

export async function phonePage(context) {
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.emulateNetworkConditions(kLink);
  await page.emulateCPUThrottling(kCpuSlowdown);
  return page;
}
