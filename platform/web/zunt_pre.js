// The page's start-up, given to the compiler with --pre-js: the program's
// output goes to the console, and leaving the page closes the game the way
// its close box would, which saves the progress.
if (typeof document !== 'undefined') {
  Module['print'] = function(text) { console.log(text); };
  Module['printErr'] = function(text) { console.warn(text); };
  Module['onAbort'] = function() {
    var host = document.getElementById('zunt');
    if (host) host.textContent = 'Zunt could not start in this browser.';
  };
  window.addEventListener('pagehide', function() {
    if (!Module['calledRun'] || Zunt.leaving) return;
    Zunt.leaving = true;
    Module['_zunt_close']();
  });
  // A page brought back from the browser's history cache has no game left.
  window.addEventListener('pageshow', function(e) {
    if (e.persisted) location.reload();
  });
}
