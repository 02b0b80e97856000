#!/usr/bin/env node
// The browser build in headless Chromium (software WebGL 2), with a phone's screen and touch:
//  1. a scripted flow through index.html?script= ends with the same state as the same flow run
//     headless by the desktop build;
//  2. a bad parameter or script shows its error on the page and ends with status 2;
//  3. a player's flow by touch: main menu, map selection, mission 1, the gun firing while a
//     finger holds its zone, the device's orientation turning the gunship, sound starting with
//     the first touch, the game standing still while the tab is hidden, a reload keeping the
//     settings the player changed;
//  4. a second start with the network down comes from the service worker's copy;
//  5. the figures of the build (printed, not asserted except the download's size): the first
//     main-menu frame after the page begins loading, frames per second on the biggest map at
//     1280x720, the compressed download.
// Usage: node tests/web/browser_test.js WEB_BUILD_DIR DESKTOP_ROTORFALL
// Chromium is the one on PATH, or CHROMIUM. The whole test ends after RF_WEB_TEST_TIMEOUT
// seconds (900) whatever it waits for, saying which part it was in. RF_WEB_SCREENSHOT=FILE
// saves the phone's screen in flight over mission 1 as a PNG.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [webDir, desktop] = process.argv.slice(2);
const testDir = __dirname;
// A landscape phone: 2340 x 1080 pixels.
const phone = {width: 1170, height: 540, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
// The screen the figures are taken at.
const desk = {width: 1280, height: 720, deviceScaleFactor: 1};
// The download the page makes, and its limit compressed.
const downloadFiles = ['rotorfall.wasm', 'rotorfall.data', 'rotorfall.js'];
const downloadLimit = 15e6;

let part = 'the start';

function usage() {
    const missing = [webDir, desktop].some((arg) => !arg) ? 'two arguments are needed'
        : !fs.existsSync(path.join(webDir, 'rotorfall.wasm')) ? webDir + ' holds no rotorfall.wasm (run scripts/web)'
        : !fs.existsSync(desktop) ? desktop + ' does not exist (build the desktop game)' : '';
    if (missing) {
        console.error('usage: node browser_test.js WEB_BUILD_DIR DESKTOP_ROTORFALL: ' + missing);
        process.exit(2);
    }
}

function chromiumPath() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(dir, 'chromium');
        if (fs.existsSync(candidate))
            return candidate;
    }
    throw new Error('no chromium on PATH (set CHROMIUM; scripts/setup --web installs Debian\'s)');
}

// Serves the web build, and this folder's scripts under /tests/. While `offline` is set it
// drops every connection, as a network that is down does, and counts them in `refused`.
function serve() {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                   '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};
    const server = http.createServer((request, response) => {
        if (server.offline) {
            server.refused++;
            request.socket.destroy();
            return;
        }
        const url = new URL(request.url, 'http://localhost').pathname;
        const file = url.startsWith('/tests/') ? path.join(testDir, url.slice(7))
                                               : path.join(webDir, url === '/' ? 'index.html' : url);
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404);
                response.end();
                return;
            }
            response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
            response.end(data);
        });
    });
    server.offline = false;
    server.refused = 0;
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function openPage(context, url, lines, viewport = phone) {
    const page = await context.newPage();
    await page.setViewport(viewport);
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(url);
    return page;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, check, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await check();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error('timed out after ' + seconds + ' s waiting for ' + what);
        await sleep(100);
    }
}

// The run's state document as the page sees it; null before its first frame.
const stateOf = (page) => page.evaluate(() => typeof Module !== 'undefined' && Module.calledRun ? Module.rotorfallState() : null);

// Waits for a state of the page's run that passes check; a time-out names what was on the screen.
async function stateWhen(page, what, check, seconds) {
    let last = null;
    return until(what, async () => {
        last = await stateOf(page);
        return last && check(last) ? last : null;
    }, seconds).catch((error) => {
        const seen = last ? [last.scene.name, ...new Set(last.overlay.map((e) => e.object))].join(', ') : 'no state';
        throw new Error(error.message + ' (on the screen: ' + seen + ')');
    });
}

// A button once its panel has come to rest on the screen (panels slide in).
async function settled(page, object, seconds, viewport = phone) {
    const scale = viewport.deviceScaleFactor;
    const onScreen = (rect) => rect && rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= viewport.width * scale &&
                               rect[1] + rect[3] <= viewport.height * scale;
    const rectOf = (s) => (s.overlay.find((e) => e.object === object && e.kind === 'button') || {}).rect;
    let before = null;
    return stateWhen(page, object + ' at rest', (s) => {
        const rect = rectOf(s);
        const still = onScreen(rect) && JSON.stringify(rect) === JSON.stringify(before);
        before = rect;
        return still;
    }, seconds);
}

// The middle of what an object drew (its button, zone or text), in the page's points.
function centreOf(state, object, kind, viewport = phone) {
    const entry = state.overlay.find((e) => e.object === object && (!kind || e.kind === kind));
    assert.ok(entry, object + ' is not on the screen');
    const [x, y, w, h] = entry.rect;
    return [(x + w / 2) / viewport.deviceScaleFactor, (y + h / 2) / viewport.deviceScaleFactor];
}

// A finger's tap at a point, held over a few frames as a player's is (however slowly they come).
async function tapAt(page, x, y) {
    const frame = () => stateOf(page).then((s) => (s ? s.frame : 0));
    const down = await frame();
    await page.touchscreen.touchStart(x, y);
    await sleep(200);
    await until('the frames of a tap', async () => (await frame()) >= down + 3);
    await page.touchscreen.touchEnd();
}

// The console lines a page's run printed by its end, with the page's error lines.
async function runToExit(context, origin, query) {
    const lines = [];
    const page = await openPage(context, origin + '/index.html?' + query, lines);
    const exit = await until('ROTORFALL-EXIT', () => lines.find((l) => l.startsWith('ROTORFALL-EXIT ')), 300);
    const shown = await page.$eval('#log', (log) => (log.hidden ? '' : log.textContent));
    return {lines, exit, shown};
}

// Fails naming the first member where two states differ. Numbers agree within a millionth of
// their size: the browser's maths library may round a last bit otherwise than the desktop's.
function assertSameState(actual, expected, where = 'state') {
    if (typeof actual === 'number' && typeof expected === 'number') {
        assert.ok(Math.abs(actual - expected) <= 1e-6 * Math.max(1, Math.abs(expected)),
                  where + ': ' + actual + ' in the browser, ' + expected + ' on the desktop');
    } else if (actual && expected && typeof actual === 'object' && typeof expected === 'object') {
        assert.deepStrictEqual(Object.keys(actual).sort(), Object.keys(expected).sort(), where + ': members');
        for (const key of Object.keys(expected))
            assertSameState(actual[key], expected[key], where + '/' + key);
    } else {
        assert.deepStrictEqual(actual, expected, where);
    }
}

// The members of a state document that a run on another platform must match.
function comparable(state) {
    const {frame, time, scene, engine, game, frontend, tags, store} = state;
    const objects = {};
    for (const [name, object] of Object.entries(state.objects))
        objects[name] = {active: object.active, position: object.position, euler: object.euler};
    return {frame, time, scene, engine, game, frontend, tags, store, objects};
}

async function scriptedFlowMatchesDesktop(browser, origin) {
    const context = await browser.createBrowserContext();
    const {lines, exit} = await runToExit(context, origin, 'script=/tests/flow.txt&seed=7&dt=0.02');
    assert.strictEqual(exit, 'ROTORFALL-EXIT 0', lines.join('\n'));
    const web = JSON.parse(lines.find((l) => l.startsWith('ROTORFALL-STATE ')).slice(16));
    await context.close();

    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rotorfall-web-'));
    const size = phone.width * phone.deviceScaleFactor + 'x' + phone.height * phone.deviceScaleFactor;
    const text = execFileSync(desktop, ['--headless', '--seed', '7', '--dt', '0.02', '--size', size, '--data-dir',
                                        dataDir, '--script', path.join(testDir, 'flow.txt'), '--dump', '-'],
                              {timeout: 300000, maxBuffer: 1 << 28});
    fs.rmSync(dataDir, {recursive: true});
    const native = JSON.parse(text);
    assert.strictEqual(web.scene.name, 'Sea');
    assert.ok(web.game.c_bulletCount < native.game.c_bulletCount + 1 && web.frame > 200);
    assertSameState(comparable(web), comparable(native));
    console.log('ok - a scripted flow in the browser ends in the same state as on the desktop');
}

// What a bad page address or script shows: its error line on the page, status 2, no state.
const badRuns = [
    {name: 'a script that is not there', query: 'script=/tests/no-such-script.txt',
     shown: 'rotorfall: --script: cannot read "/tests/no-such-script.txt": HTTP 404'},
    {name: 'a script with an unknown command', query: 'script=/tests/bad-script.txt',
     shown: 'bad-script.txt, line 4: unknown command "fly"'},
    {name: 'a seed that is no number', query: 'script=/tests/flow.txt&seed=x',
     shown: 'rotorfall: --seed: expected a whole number'},
    {name: 'a frame time of zero', query: 'script=/tests/flow.txt&dt=0', shown: 'rotorfall: --dt: '},
    {name: 'a scene not in the list', query: 'script=/tests/flow.txt&scene=Moon', shown: 'Moon'},
];

async function badRunsShowTheirError(browser, origin) {
    const context = await browser.createBrowserContext();
    for (const bad of badRuns) {
        const {lines, exit, shown} = await runToExit(context, origin, bad.query);
        assert.strictEqual(exit, 'ROTORFALL-EXIT 2', bad.name + ':\n' + lines.join('\n'));
        assert.ok(shown.includes(bad.shown), bad.name + ': the page shows "' + shown + '", not "' + bad.shown + '"');
        assert.ok(!lines.some((l) => l.startsWith('ROTORFALL-STATE ')), bad.name + ': a state was printed');
        console.log('ok - ' + bad.name + ' shows "' + bad.shown + '" and ends with status 2');
    }
    await context.close();
}

async function playerFlowByTouch(browser, origin) {
    const lines = [];
    const context = await browser.createBrowserContext();
    const page = await openPage(context, origin + '/index.html', lines);
    const when = (what, check, seconds) => stateWhen(page, what, check, seconds);
    const tap = (s, object, kind) => tapAt(page, ...centreOf(s, object, kind));
    const audio = () => page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));

    let s = await settled(page, 'UI Root/Start');
    // A phone's browser holds sound back until the first touch; headless Chromium lets it start
    // unasked, so the test holds it back as a phone would.
    assert.notStrictEqual(await audio(), 'none', 'the game made no sound context');
    await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
    assert.strictEqual(await audio(), 'suspended');
    // "Tap to start", the first run's help ("Tap to begin"), then, on a fresh store, music is on;
    // the player switches it off.
    await tap(s, 'UI Root/Start', 'button');
    await until('the sound to start with the first touch', async () => (await audio()) === 'running', 10);
    const help = (s) => s.overlay.find((e) => e.kind === 'text' && (e.text || '').includes('Tap to begin'));
    s = await when('the help', help);
    const [hx, hy, hw, hh] = help(s).rect.map((v) => v / phone.deviceScaleFactor);
    await tapAt(page, hx + hw / 2, hy + hh / 2);
    s = await when('the help gone', (s) => !help(s));
    s = await settled(page, 'MainMenu/Music');
    assert.notStrictEqual(s.store.Music, 0);
    await tap(s, 'MainMenu/Music', 'button');
    s = await when('the music switch', (s) => s.store.Music === 0);
    s = await settled(page, 'MainMenu/Play');
    await tap(s, 'MainMenu/Play', 'button');
    s = await settled(page, 'SelectLevel/Maps/Sea');
    await tap(s, 'SelectLevel/Maps/Sea', 'button');
    s = await settled(page, 'Mission1Briefing/Start 1');
    await tap(s, 'Mission1Briefing/Start 1', 'button');
    await when('mission 1', (s) => s.scene.name === 'Sea', 120);
    s = await settled(page, 'UI Root/Start');
    await tap(s, 'UI Root/Start', 'button');

    // The gun fires while a finger holds its zone.
    s = await when('the touch zones', (s) => s.overlay.filter((e) => e.kind === 'zone').length === 5);
    const zones = s.overlay.filter((e) => e.kind === 'zone');
    const gun = zones[2].rect.map((v) => v / phone.deviceScaleFactor);
    const bullets = s.game.c_bulletCount;
    await page.touchscreen.touchStart(gun[0] + gun[2] / 2, gun[1] + gun[3] / 2);
    s = await when('the gun firing', (s) => s.game.c_bulletCount < bullets - 5);
    await page.touchscreen.touchEnd();

    // A device turned to the side turns the gunship (held in landscape, that is about its own
    // x axis: beta).
    const player = Object.keys(s.objects).find((name) => s.objects[name].tag === 'Player');
    const heading = s.objects[player].euler[1];
    const cdp = await page.createCDPSession();
    await cdp.send('DeviceOrientation.setDeviceOrientationOverride', {alpha: 0, beta: 25, gamma: 0});
    s = await when('the gunship turning', (s) => Math.abs(s.objects[player].euler[1] - heading) > 5);
    await cdp.send('DeviceOrientation.clearDeviceOrientationOverride');
    if (process.env.RF_WEB_SCREENSHOT)
        await page.screenshot({path: process.env.RF_WEB_SCREENSHOT});

    // A hidden tab stands still (as the phone's browser hides it when the player leaves) and goes
    // on where it stood when shown again.
    const setHidden = (hidden) => page.evaluate((hidden) => {
        for (const [name, value] of [['hidden', hidden], ['visibilityState', hidden ? 'hidden' : 'visible']])
            Object.defineProperty(document, name, {configurable: true, get: () => value});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const clocks = (s) => [s.frame, s.time, s.realTime];
    await setHidden(true);
    // The run stops at its next frame, and then stays as it stood.
    let hidden = await stateOf(page);
    await until('the run standing still while its tab is hidden', async () => {
        await sleep(1000);
        const now = await stateOf(page);
        const still = now.frame === hidden.frame;
        hidden = now;
        return still;
    });
    await sleep(1500);
    assert.deepStrictEqual(clocks(await stateOf(page)), clocks(hidden), 'the run went on while the tab was hidden');
    await setHidden(false);
    s = await when('the run going on once shown', (s) => s.frame > hidden.frame + 3);
    console.log('ok - the game stands still while its tab is hidden and goes on when shown');

    // A reload keeps the settings the player changed.
    const stored = s.store;
    await page.reload();
    s = await settled(page, 'UI Root/Start');
    assert.strictEqual(s.store.Music, 0);
    assert.strictEqual(s.objects['MainMenu/Switches/MusicOff'].active, true);
    for (const [key, value] of Object.entries(stored))
        assert.deepStrictEqual([key, s.store[key]], [key, value]);
    await context.close();
    console.log('ok - a player flow by touch and tilt, sound from the first touch, and the settings kept over a reload');
}

async function startsOffline(browser, origin, server) {
    const lines = [];
    const context = await browser.createBrowserContext();
    const page = await openPage(context, origin + '/index.html', lines);
    await settled(page, 'UI Root/Start');
    // The service worker keeps every file of the game once it is installed.
    const kept = () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const cache = await caches.open('rotorfall');
        return (await cache.keys()).map((request) => new URL(request.url).pathname);
    });
    await until('the service worker keeping the game', async () => {
        const files = await kept();
        return downloadFiles.every((file) => files.includes('/' + file));
    });
    server.offline = true;
    try {
        await page.reload();
        const s = await settled(page, 'UI Root/Start', 120);
        assert.strictEqual(s.scene.name, 'main menu');
        assert.ok(server.refused > 0, 'no request reached the network while it was down');
    } finally {
        server.offline = false;
    }
    await context.close();
    console.log('ok - a second start with the network down comes from the service worker\'s copy');
}

async function figures(browser, origin) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(desk);
    // The page notes when its run first shows the main menu, from the moment it began loading.
    await page.evaluateOnNewDocument(() => {
        const poll = setInterval(() => {
            const state = typeof Module !== 'undefined' && Module.calledRun ? Module.rotorfallState() : null;
            if (state && state.scene.name === 'main menu') {
                window.rotorfallMenuAt = performance.now();
                clearInterval(poll);
            }
        }, 10);
    });
    await page.goto(origin + '/index.html');
    const menuAt = await until('the main menu', () => page.evaluate(() => window.rotorfallMenuAt));
    await page.close();

    // Frames per second in flight over the biggest map, on a page of its own: the poll above
    // would run again on every load of its page and read the whole state every 10 ms.
    const flight = await context.newPage();
    await flight.setViewport(desk);
    await flight.goto(origin + '/index.html?scene=' + encodeURIComponent('Desert 1'));
    let s = await settled(flight, 'UI Root/Start', 120, desk);
    await flight.mouse.click(...centreOf(s, 'UI Root/Start', 'button', desk));
    // A fresh store shows the help first ("Tap to play").
    s = await settled(flight, 'UI Root/Guide', 60, desk);
    await flight.mouse.click(...centreOf(s, 'UI Root/Guide', 'button', desk));
    await stateWhen(flight, 'the flight over "Desert 1"', (s) => s.timeScale === 1);
    await sleep(1000);
    const count = () => flight.evaluate(() => ({frame: Module.rotorfallState().frame, at: performance.now()}));
    const first = await count();
    await sleep(5000);
    const last = await count();
    const fps = (last.frame - first.frame) / ((last.at - first.at) / 1000);
    await context.close();

    let compressed = 0, plain = 0;
    for (const file of downloadFiles) {
        const bytes = fs.readFileSync(path.join(webDir, file));
        plain += bytes.length;
        compressed += zlib.gzipSync(bytes, {level: 9}).length;
    }
    const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
    console.log('# first main-menu frame ' + (menuAt / 1000).toFixed(2) + ' s after the page began loading');
    console.log('# ' + fps.toFixed(1) + ' frames per second in flight over "Desert 1" at ' + desk.width + 'x' + desk.height);
    console.log('# download (' + downloadFiles.join(', ') + ') ' + mb(compressed) + ' compressed, ' + mb(plain) + ' plain');
    assert.ok(compressed < downloadLimit, 'the download is ' + mb(compressed) + ' compressed, over ' + mb(downloadLimit));
    console.log('ok - the figures of the browser build');
}

(async () => {
    usage();
    const limit = Number(process.env.RF_WEB_TEST_TIMEOUT || 900);
    setTimeout(() => {
        console.error('not ok - the browser test did not end within ' + limit + ' s (in ' + part + ')');
        process.exit(1);
    }, limit * 1000).unref();
    const server = await serve();
    const origin = 'http://127.0.0.1:' + server.address().port;
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run',
                  // A container's small /dev/shm would crash the page's renderer.
                  '--disable-dev-shm-usage'];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, timeout: 120000,
                                            protocolTimeout: 300000});
    try {
        for (const [name, run] of [['the scripted flow', scriptedFlowMatchesDesktop], ['the bad runs', badRunsShowTheirError],
                                   ['the player flow', playerFlowByTouch], ['the offline start', startsOffline],
                                   ['the figures', figures]]) {
            part = name;
            await run(browser, origin, server);
        }
    } finally {
        await browser.close();
        server.close();
    }
})().catch((error) => {
    console.error('not ok - ' + part + ': ' + (error.stack || error));
    process.exit(1);
});
