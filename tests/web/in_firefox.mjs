// Runs every browser test in one process, in headless Firefox ESR: node tests/web/in_firefox.mjs
process.env.KELMORA_BROWSER = 'firefox';
await import('./all.mjs');
