// The page around the game: the loading screen while the files download, and the phone's
// life cycle (installable, offline).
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

if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
