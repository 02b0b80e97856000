#!/usr/bin/env node
// The browser build in headless Chromium (software WebGL 2), with a phone's screen and touch:
//  1. a scripted flow through index.html?script= ends with the same state as the same flow run
//     headless by the desktop build;
//  2. a player's flow by touch: main menu, map selection, mission 1, the gun firing while a
//     finger holds its zone, the device's orientation turning the gunship, a reload keeping the
//     settings the player changed.
// Usage: node tests/web/browser_test.js WEB_BUILD_DIR DESKTOP_ROTORFALL
// Chromium is the one on PATH, or CHROMIUM.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webDir, desktop] = process.argv.slice(2);
const testDir = __dirname;
// A landscape phone: 2340 x 1080 pixels.
const phone = {width: 1170, height: 540, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};

function chromiumPath() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(dir, 'chromium');
        if (fs.existsSync(candidate))
            return candidate;
    }
    throw new Error('no chromium on PATH (set CHROMIUM)');
}

// Serves the web build, and this folder's scripts under /tests/.
function serve() {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                   '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png'};
    const server = http.createServer((request, response) => {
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
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function openPage(context, url, lines) {
    const page = await context.newPage();
    await page.setViewport(phone);
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(url);
    return page;
}

async function until(what, check, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await check();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error('timed out waiting for ' + what);
        await new Promise((resolve) => setTimeout(resolve, 100));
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
    const lines = [];
    const context = await browser.createBrowserContext();
    await openPage(context, origin + '/index.html?script=/tests/flow.txt&seed=7&dt=0.02', lines);
    const exit = await until('ROTORFALL-EXIT', () => lines.find((l) => l.startsWith('ROTORFALL-EXIT ')), 300);
    assert.strictEqual(exit, 'ROTORFALL-EXIT 0', lines.join('\n'));
    const web = JSON.parse(lines.find((l) => l.startsWith('ROTORFALL-STATE ')).slice(16));
    await context.close();

    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rotorfall-web-'));
    const size = phone.width * phone.deviceScaleFactor + 'x' + phone.height * phone.deviceScaleFactor;
    const text = execFileSync(desktop, ['--headless', '--seed', '7', '--dt', '0.02', '--size', size, '--data-dir',
                                        dataDir, '--script', path.join(testDir, 'flow.txt'), '--dump', '-']);
    fs.rmSync(dataDir, {recursive: true});
    const native = JSON.parse(text);
    assert.strictEqual(web.scene.name, 'Sea');
    assert.ok(web.game.c_bulletCount < native.game.c_bulletCount + 1 && web.frame > 200);
    assert.deepStrictEqual(comparable(web), comparable(native));
    console.log('ok - a scripted flow in the browser ends in the same state as on the desktop');
}

// The middle of what an object drew (its button, zone or text), in the page's points.
function centreOf(state, object, kind) {
    const entry = state.overlay.find((e) => e.object === object && (!kind || e.kind === kind));
    assert.ok(entry, object + ' is not on the screen');
    const [x, y, w, h] = entry.rect;
    return [(x + w / 2) / phone.deviceScaleFactor, (y + h / 2) / phone.deviceScaleFactor];
}

async function playerFlowByTouch(browser, origin) {
    const lines = [];
    const context = await browser.createBrowserContext();
    let page = await openPage(context, origin + '/index.html', lines);
    const state = () => page.evaluate(() => Module.calledRun ? Module.rotorfallState() : null);
    let last = null;
    const stateWhen = (what, check, seconds) => until(what, async () => {
        last = await state();
        return last && check(last) ? last : null;
    }, seconds).catch((error) => {
        const seen = last ? [last.scene.name, ...new Set(last.overlay.map((e) => e.object))].join(', ') : 'no state';
        throw new Error(error.message + ' (on the screen: ' + seen + ')');
    });
    // A button once its panel has come to rest on the screen (panels slide in).
    const onScreen = (rect) => rect && rect[0] >= 0 && rect[1] >= 0 &&
                               rect[0] + rect[2] <= phone.width * phone.deviceScaleFactor &&
                               rect[1] + rect[3] <= phone.height * phone.deviceScaleFactor;
    const rectOf = (s, object) => (s.overlay.find((e) => e.object === object && e.kind === 'button') || {}).rect;
    const settled = async (object, seconds) => {
        let before = null;
        return stateWhen(object + ' at rest', (s) => {
            const rect = rectOf(s, object);
            const still = onScreen(rect) && JSON.stringify(rect) === JSON.stringify(before);
            before = rect;
            return still;
        }, seconds);
    };
    // A finger's tap, held over a few frames as a player's is.
    const tap = async (s, object, kind) => {
        const [x, y] = centreOf(s, object, kind);
        await page.touchscreen.touchStart(x, y);
        await new Promise((resolve) => setTimeout(resolve, 200));
        await page.touchscreen.touchEnd();
    };

    let s = await settled('UI Root/Start');
    // "Tap to start", the first run's help ("Tap to begin"), then, on a fresh store, music is on;
    // the player switches it off.
    await tap(s, 'UI Root/Start', 'button');
    const help = (s) => s.overlay.find((e) => e.kind === 'text' && (e.text || '').includes('Tap to begin'));
    s = await stateWhen('the help', help);
    const [hx, hy, hw, hh] = help(s).rect.map((v) => v / phone.deviceScaleFactor);
    await page.touchscreen.touchStart(hx + hw / 2, hy + hh / 2);
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.touchscreen.touchEnd();
    s = await stateWhen('the help gone', (s) => !help(s));
    s = await settled('MainMenu/Music');
    assert.notStrictEqual(s.store.Music, 0);
    await tap(s, 'MainMenu/Music', 'button');
    s = await stateWhen('the music switch', (s) => s.store.Music === 0);
    s = await settled('MainMenu/Play');
    await tap(s, 'MainMenu/Play', 'button');
    s = await settled('SelectLevel/Maps/Sea');
    await tap(s, 'SelectLevel/Maps/Sea', 'button');
    s = await settled('Mission1Briefing/Start 1');
    await tap(s, 'Mission1Briefing/Start 1', 'button');
    await stateWhen('mission 1', (s) => s.scene.name === 'Sea', 120);
    s = await settled('UI Root/Start');
    await tap(s, 'UI Root/Start', 'button');

    // The gun fires while a finger holds its zone.
    s = await stateWhen('the touch zones', (s) => s.overlay.filter((e) => e.kind === 'zone').length === 5);
    const zones = s.overlay.filter((e) => e.kind === 'zone');
    const gun = zones[2].rect.map((v) => v / phone.deviceScaleFactor);
    const bullets = s.game.c_bulletCount;
    await page.touchscreen.touchStart(gun[0] + gun[2] / 2, gun[1] + gun[3] / 2);
    s = await stateWhen('the gun firing', (s) => s.game.c_bulletCount < bullets - 5);
    await page.touchscreen.touchEnd();

    // A device turned to the side turns the gunship (held in landscape, that is about its own
    // x axis: beta).
    const player = Object.keys(s.objects).find((name) => s.objects[name].tag === 'Player');
    const heading = s.objects[player].euler[1];
    const cdp = await page.createCDPSession();
    await cdp.send('DeviceOrientation.setDeviceOrientationOverride', {alpha: 0, beta: 25, gamma: 0});
    await stateWhen('the gunship turning', (s) => Math.abs(s.objects[player].euler[1] - heading) > 5);
    await cdp.send('DeviceOrientation.clearDeviceOrientationOverride');

    // A reload keeps the settings the player changed.
    const stored = s.store;
    await page.reload();
    s = await settled('UI Root/Start');
    assert.strictEqual(s.store.Music, 0);
    assert.strictEqual(s.objects['MainMenu/Switches/MusicOff'].active, true);
    for (const [key, value] of Object.entries(stored))
        assert.deepStrictEqual([key, s.store[key]], [key, value]);
    await context.close();
    console.log('ok - a player flow by touch and tilt, and the settings kept over a reload');
}

(async () => {
    const server = await serve();
    const origin = 'http://127.0.0.1:' + server.address().port;
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-quic', '--no-first-run'];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args});
    try {
        await scriptedFlowMatchesDesktop(browser, origin);
        await playerFlowByTouch(browser, origin);
    } finally {
        await browser.close();
        server.close();
    }
})().catch((error) => {
    console.error('not ok - ' + (error.stack || error));
    process.exit(1);
});
