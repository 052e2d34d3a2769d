// Runs every browser test in one process, with one headless browser (Chromium unless KELMORA_BROWSER
// says firefox): node tests/web/all.mjs
import './server.test.mjs';
import './startup.test.mjs';
import './first_frame.test.mjs';
import './play.test.mjs';
import './bad_files.test.mjs';
import './sounds.test.mjs';
import './photos.test.mjs';
import './hosts.test.mjs';
import './slow_link.test.mjs';
import './sharp.test.mjs';
import './offline.test.mjs';
import './teacher.test.mjs';
import './progress.test.mjs';
import './class_link.test.mjs';
import './accessibility.test.mjs';
import './translation.test.mjs';
import './protocol.test.mjs';
import './next_frame.test.mjs';
