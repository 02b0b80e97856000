// The page's side of a run: the command line from the page's address, the settings store in
// the browser's IndexedDB, and the automation's result lines on the console.
(function () {
    const query = new URLSearchParams(location.search);
    const script = query.get('script');
    const scriptFile = '/automation/' + (script ? script.split('/').pop().split('?')[0] || 'script' : '');
    const stateFile = '/automation/state.json';
    const canvas = document.getElementById('canvas');

    const args = ['--data-root', '/data', '--data-dir', '/store',
                  '--size', canvas.clientWidth + 'x' + canvas.clientHeight];
    // (This emscripten's JS optimizer reads no destructuring.)
    for (const name of ['seed', 'dt', 'scene', 'ads']) {
        if (query.has(name))
            args.push('--' + name, query.get(name));
    }
    if (script !== null)
        args.push('--script', scriptFile, '--dump', stateFile);

    const shown = (line) => {
        const log = document.getElementById('log');
        log.textContent += line + '\n';
        log.hidden = false;
    };
    const finish = (code) => {
        if (script !== null) {
            try {
                const state = JSON.parse(FS.readFile(stateFile, {encoding: 'utf8'}));
                console.log('ROTORFALL-STATE ' + JSON.stringify(state));
            } catch (e) {
                // No state: the run ended before its first frame (a bad parameter or script).
            }
        }
        console.log('ROTORFALL-EXIT ' + code);
    };

    Module.canvas = canvas;
    Module.arguments = args;
    Module.print = (line) => console.log(line);
    Module.printErr = (line) => {
        console.error(line);
        shown(line);
    };
    Module.onExit = finish;
    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
        FS.mkdir('/store');
        FS.mount(IDBFS, {}, '/store');
        addRunDependency('store');
        FS.syncfs(true, () => removeRunDependency('store'));
        if (script === null)
            return;
        FS.mkdir('/automation');
        addRunDependency('script');
        fetch(script)
            .then((response) => {
                if (!response.ok)
                    throw new Error('HTTP ' + response.status);
                return response.text();
            })
            .then((text) => {
                FS.writeFile(scriptFile, text);
                removeRunDependency('script');
            })
            .catch((error) => {
                shown('rotorfall: --script: cannot read "' + script + '": ' + error.message);
                finish(2);
            });
    });
    // The store's file goes to IndexedDB after every change the game makes (web/src/PageHost.cpp).
    // One sync at a time; changes made during one go with the next.
    let syncing = false, again = false;
    Module.rotorfallSyncStore = () => {
        if (syncing) {
            again = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, () => {
            syncing = false;
            if (again) {
                again = false;
                Module.rotorfallSyncStore();
            }
        });
    };
    // The run's state document (web/src/PageHost.cpp); null before the first frame.
    Module.rotorfallState = () => JSON.parse(UTF8ToString(Module._rotorfall_state()));
})();
