// The page around the game: the loading screen while the files download, and a phone's side of
// the run: the device's orientation as the accelerometer, sound, full screen and landscape
// on the first touch, installable and offline (service worker).
var Module = {
    setStatus(text) {
        const match = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
        if (match)
            document.getElementById('progress').style.width = (100 * match[1] / match[2]) + '%';
        document.getElementById('status').textContent = text.replace(/\(.*\)/, '').trim() || 'Starting…';
    },
    onRuntimeInitialized() {
        document.getElementById('loading').hidden = true;
    },
};

// The accelerometer reading (in g, as the game reads it: a device lying face up reads
// (0, 0, -1), x to the right of the screen, y to its top) of a device at this orientation.
function tiltOf(event) {
    const rad = Math.PI / 180;
    const beta = (event.beta || 0) * rad, gamma = (event.gamma || 0) * rad;
    // The up direction in the device's frame, turned into the screen's (landscape left or right).
    const up = [-Math.cos(beta) * Math.sin(gamma), Math.sin(beta), Math.cos(beta) * Math.cos(gamma)];
    const angle = ((screen.orientation ? screen.orientation.angle : window.orientation) || 0) * rad;
    const x = up[0] * Math.cos(angle) - up[1] * Math.sin(angle);
    const y = up[0] * Math.sin(angle) + up[1] * Math.cos(angle);
    return [-x, -y, -up[2]];
}

window.addEventListener('deviceorientation', (event) => {
    if (event.beta === null || !Module._rotorfall_tilt)
        return;
    const [x, y, z] = tiltOf(event);
    Module._rotorfall_tilt(x, y, z);
});

// Browsers hold sound back until the player touches the page; iOS also asks before it gives
// the device's orientation, and full screen and the landscape lock need a touch too.
const tiltAsked = typeof DeviceOrientationEvent !== 'undefined' &&
                  typeof DeviceOrientationEvent.requestPermission === 'function';
if (tiltAsked)
    document.getElementById('tilt').hidden = false;
function firstTouch() {
    if (typeof AL !== 'undefined' && AL.currentCtx)
        AL.currentCtx.audioCtx.resume();
    if (tiltAsked) {
        DeviceOrientationEvent.requestPermission().catch(() => {});
        document.getElementById('tilt').hidden = true;
    }
    const page = document.documentElement;
    if (page.requestFullscreen && !document.fullscreenElement && matchMedia('(pointer: coarse)').matches) {
        page.requestFullscreen()
            .then(() => screen.orientation && screen.orientation.lock('landscape'))
            .catch(() => {});
    }
}
for (const type of ['touchend', 'mouseup', 'keyup'])
    window.addEventListener(type, firstTouch, {capture: true});
// A finger is a touch only: no mouse click made up from it as well (nor a scroll or a zoom).
for (const type of ['touchstart', 'touchmove', 'touchend'])
    document.getElementById('canvas').addEventListener(type, (event) => event.preventDefault(), {passive: false});

if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
