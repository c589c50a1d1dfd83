// The page side of the browser backend: every function the program calls
// (js_...), given to the compiler with --js-library. Windows are canvases,
// the menu bar and modal boxes are elements of the page; the page calls the
// program back through its zunt_... entry points. Without a page (a test
// program under Node) drawing and boxes do nothing, timers still run.

mergeInto(LibraryManager.library, {
  $Zunt__deps: ['$FS'],
  $Zunt__postset: 'Zunt.keepRenamesWhole();',
  $Zunt: {
    // This Emscripten's FS.rename leaves the file it replaces in the table
    // the file system finds names in, so that the replaced file shows again
    // once the new one is removed (a progress file saved by replacing it,
    // then deleted by Reset Game). The replaced file leaves the table.
    keepRenamesWhole: function() {
      var rename = FS.rename;
      FS.rename = function(oldPath, newPath) {
        var replaced = null;
        try { replaced = FS.lookupPath(newPath).node; } catch (e) {}
        rename(oldPath, newPath);
        // Only the file system in memory keeps such a table of its own nodes.
        if (replaced && replaced.parent && replaced !== FS.lookupPath(newPath).node) {
          FS.hashRemoveNode(replaced);
        }
      };
    },

    // Whether there is a page (the library's fields are fixed when the
    // program is linked, so this is asked each time).
    isPage: function() { return typeof document !== 'undefined'; },
    windows: {},    // window number -> {canvas, context}
    timers: {},     // "window:timer" -> interval
    paintAsked: false,
    wake: null,     // resumes the program waiting for a modal box
    busy: false,    // a command runs (and may wait for a modal box)
    menu: null,     // the menu bar: {id, popups: [{button, list, items}]}
    openPopup: -1,
    dialogs: {},    // window number -> box element
    scratch: null,  // the canvas texts are drawn on

    el: function(tag, className, parent) {
      var e = document.createElement(tag);
      if (className) e.className = className;
      if (parent) parent.appendChild(e);
      return e;
    },
    // A text with '&' mnemonics as the page shows it: the letter after a
    // single '&' underlined, "&&" as one '&'. Returns the mnemonic letter.
    label: function(parent, text) {
      var key = '';
      var plain = '';
      for (var i = 0; i < text.length; ++i) {
        if (text[i] === '&' && i + 1 < text.length) {
          ++i;
          if (text[i] !== '&' && !key) {
            if (plain) parent.appendChild(document.createTextNode(plain));
            plain = '';
            Zunt.el('u', '', parent).textContent = text[i];
            key = text[i].toLowerCase();
            continue;
          }
        }
        plain += text[i];
      }
      if (plain) parent.appendChild(document.createTextNode(plain));
      return key;
    },
    context: function(font) {
      if (!Zunt.isPage()) return null;
      if (!Zunt.scratch) Zunt.scratch = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
      Zunt.scratch.font = font;
      return Zunt.scratch;
    },
    // Runs a command of the frame as a call that may wait for a modal box;
    // one at a time.
    command: function(id, cmd) {
      if (Zunt.busy) return;
      Zunt.busy = true;
      Promise.resolve(Module.ccall('zunt_command', null, ['number', 'number'], [id, cmd], {async: true}))
        .then(function() { Zunt.busy = false; });
    },
    closeMenu: function(focusGame) {
      var m = Zunt.menu;
      if (!m || Zunt.openPopup < 0) return;
      var p = m.popups[Zunt.openPopup];
      p.list.hidden = true;
      p.button.setAttribute('aria-expanded', 'false');
      Zunt.openPopup = -1;
      if (focusGame && Zunt.windows[m.id]) Zunt.windows[m.id].canvas.focus({preventScroll: true});
    },
    openMenu: function(index, focusFirst) {
      var m = Zunt.menu;
      Zunt.closeMenu(false);
      if (Zunt.busy || !m.popups[index]) return;
      var p = m.popups[index];
      p.items.forEach(function(item) {
        var on = !item.grayed && Module._zunt_command_enabled(m.id, item.cmd) !== 0;
        item.el.setAttribute('aria-disabled', on ? 'false' : 'true');
      });
      p.list.hidden = false;
      p.button.setAttribute('aria-expanded', 'true');
      Zunt.openPopup = index;
      var first = p.items.filter(function(i) { return i.el.getAttribute('aria-disabled') === 'false'; })[0];
      (focusFirst && first ? first.el : p.button).focus();
    },
    choose: function(item) {
      if (item.el.getAttribute('aria-disabled') === 'true') return;
      Zunt.closeMenu(true);
      Zunt.command(Zunt.menu.id, item.cmd);
    },
    // Keys while a pop-up is open: arrows move, Enter chooses, Esc closes,
    // a letter chooses its item.
    menuKey: function(e) {
      var m = Zunt.menu, p = m.popups[Zunt.openPopup];
      var items = p.items.filter(function(i) { return i.el.getAttribute('aria-disabled') === 'false'; });
      var at = items.findIndex(function(i) { return i.el === document.activeElement; });
      var n = m.popups.length;
      switch (e.key) {
      case 'Escape': Zunt.closeMenu(true); break;
      case 'ArrowDown': if (items.length) items[(at + 1) % items.length].el.focus(); break;
      case 'ArrowUp': if (items.length) items[(at - 1 + items.length) % items.length].el.focus(); break;
      case 'ArrowLeft': Zunt.openMenu((Zunt.openPopup + n - 1) % n, true); break;
      case 'ArrowRight': Zunt.openMenu((Zunt.openPopup + 1) % n, true); break;
      case 'Enter': case ' ': if (at >= 0) Zunt.choose(items[at]); break;
      default:
        var hit = items.filter(function(i) { return i.key && i.key === e.key.toLowerCase(); })[0];
        if (!hit) return false;
        Zunt.choose(hit);
      }
      return true;
    },
    onKey: function(e, down) {
      if (Zunt.busy && document.querySelector('.zunt-box')) return; // the box has the keys
      if (down && Zunt.menu && Zunt.openPopup >= 0) {
        if (Zunt.menuKey(e)) e.preventDefault();
        return;
      }
      if (down && e.altKey && Zunt.menu) {
        var key = e.key.toLowerCase();
        var i = Zunt.menu.popups.findIndex(function(p) { return p.key === key; });
        if (i >= 0) {
          e.preventDefault();
          Zunt.openMenu(i, true);
          return;
        }
      }
      var t = e.target;
      if (t && t !== document.body && t.tagName !== 'CANVAS' && t !== document.documentElement) return;
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
      if (Module._zunt_key(down ? 1 : 0, e.keyCode, mods, e.repeat ? 1 : 0)) e.preventDefault();
    },
    onPointer: function(id, canvas, e, message) {
      if (Zunt.busy) return;
      var r = canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * canvas.width / r.width);
      var y = Math.floor((e.clientY - r.top) * canvas.height / r.height);
      var buttons = (e.buttons & 1 ? 1 : 0) | (e.buttons & 2 ? 2 : 0);
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0);
      if (message === 0x201 && e.pointerType === 'mouse' && e.button === 2) message = 0x204;
      if (message === 0x202 && e.pointerType === 'mouse' && e.button === 2) message = 0x205;
      Module._zunt_mouse(id, message, x, y, buttons, mods);
    },
    // A modal box over the game: a caption with a close box, and a body
    // the controls go in. Esc is IDCANCEL, Enter the default button.
    box: function(caption, width, height, font, onCommand) {
      var layer = Zunt.el('div', 'zunt-modal', document.body);
      var box = Zunt.el('div', 'zunt-box', layer);
      box.setAttribute('role', 'dialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-label', caption);
      var title = Zunt.el('div', 'zunt-box-title', box);
      Zunt.el('span', '', title).textContent = caption;
      var close = Zunt.el('button', 'zunt-box-close', title);
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Close');
      close.onclick = function() { onCommand(2); };
      var body = Zunt.el('div', 'zunt-box-body', box);
      if (font) body.style.font = font;
      if (width) { body.style.width = width + 'px'; body.style.height = height + 'px'; }
      box.addEventListener('keydown', function(e) {
        e.stopPropagation();
        if (e.key === 'Escape') { e.preventDefault(); onCommand(2); return; }
        if (e.key === 'Enter' && !(document.activeElement && document.activeElement.tagName === 'BUTTON')) {
          var def = box.querySelector('button.zunt-default');
          if (def) { e.preventDefault(); def.click(); }
          return;
        }
        if (e.altKey || !e.ctrlKey) {
          var b = Array.prototype.filter.call(box.querySelectorAll('button[data-key]'), function(b) {
            return b.dataset.key === e.key.toLowerCase();
          })[0];
          if (b) { e.preventDefault(); b.click(); }
        }
      });
      return {layer: layer, box: box, body: body};
    },
    focusBox: function(box) {
      var b = box.querySelector('button.zunt-default') || box.querySelector('.zunt-box-body button');
      if (b) b.focus();
    },
  },

  js_has_page__deps: ['$Zunt'],
  js_has_page: function() {
    return Zunt.isPage() ? 1 : 0;
  },

  js_window_create__deps: ['$Zunt'],
  js_window_create: function(id, cx, cy) {
    if (!Zunt.isPage()) return;
    var canvas = document.getElementById('zunt-canvas');
    if (!canvas || Object.keys(Zunt.windows).length) {
      canvas = Zunt.el('canvas', '', document.getElementById('zunt') || document.body);
    }
    canvas.width = Math.max(1, cx);
    canvas.height = Math.max(1, cy);
    canvas.tabIndex = 0;
    Zunt.windows[id] = {canvas: canvas, context: canvas.getContext('2d')};
    canvas.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      canvas.focus({preventScroll: true});
      if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
      Zunt.onPointer(id, canvas, e, e.detail === 2 ? 0x203 : 0x201);
    });
    canvas.addEventListener('pointerup', function(e) { Zunt.onPointer(id, canvas, e, 0x202); });
    canvas.addEventListener('pointermove', function(e) { if (e.buttons) Zunt.onPointer(id, canvas, e, 0x200); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    if (!Zunt.keysOn) {
      Zunt.keysOn = true;
      document.addEventListener('keydown', function(e) { Zunt.onKey(e, true); });
      document.addEventListener('keyup', function(e) { Zunt.onKey(e, false); });
      document.addEventListener('pointerdown', function(e) {
        if (Zunt.menu && Zunt.openPopup >= 0 && !e.target.closest('.zunt-menubar')) Zunt.closeMenu(false);
      });
    }
    canvas.focus({preventScroll: true});
  },

  js_window_resize__deps: ['$Zunt'],
  js_window_resize: function(id, cx, cy) {
    var w = Zunt.windows[id];
    if (!w) return;
    w.canvas.width = Math.max(1, cx);
    w.canvas.height = Math.max(1, cy);
  },

  js_window_title__deps: ['$Zunt'],
  js_window_title: function(id, text) {
    if (Zunt.isPage() && Zunt.windows[id] && Object.keys(Zunt.windows)[0] == id) document.title = UTF8ToString(text);
  },

  js_window_destroy__deps: ['$Zunt'],
  js_window_destroy: function(id) {
    var w = Zunt.windows[id];
    if (!w) return;
    delete Zunt.windows[id];
    if (w.canvas.id !== 'zunt-canvas') w.canvas.remove();
    if (Zunt.menu && Zunt.menu.id === id) {
      Zunt.menu.bar.remove();
      Zunt.menu = null;
    }
  },

  js_present__deps: ['$Zunt'],
  js_present: function(id, rgba, x, y, cx, cy) {
    var w = Zunt.windows[id];
    if (!w || cx <= 0 || cy <= 0) return;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, cx * cy * 4);
    w.context.putImageData(new ImageData(new Uint8ClampedArray(pixels), cx, cy), x, y);
    if (!Zunt.firstFrame) {
      Zunt.firstFrame = true;
      if (Zunt.isPage()) document.dispatchEvent(new Event('zunt-first-frame'));
    }
  },

  js_request_paint__deps: ['$Zunt'],
  js_request_paint: function() {
    if (Zunt.paintAsked) return;
    Zunt.paintAsked = true;
    var paint = function() { Zunt.paintAsked = false; Module._zunt_paint(); };
    if (typeof requestAnimationFrame === 'function') requestAnimationFrame(paint);
    else setTimeout(paint, 16);
  },

  js_set_timer__deps: ['$Zunt'],
  js_set_timer: function(id, timer, ms) {
    var key = id + ':' + timer;
    if (Zunt.timers[key] !== undefined) clearInterval(Zunt.timers[key]);
    Zunt.timers[key] = setInterval(function() { Module._zunt_timer(id, timer); }, Math.max(1, ms));
  },

  js_kill_timer__deps: ['$Zunt'],
  js_kill_timer: function(id, timer) {
    var key = id + ':' + timer;
    if (Zunt.timers[key] === undefined) return;
    clearInterval(Zunt.timers[key]);
    delete Zunt.timers[key];
  },

  js_menu_height__deps: ['$Zunt'],
  js_menu_height: function() {
    return Zunt.isPage() ? 24 : 0;
  },

  js_menu_popup__deps: ['$Zunt'],
  js_menu_popup: function(id, text) {
    if (!Zunt.isPage()) return;
    if (!Zunt.menu) {
      var host = document.getElementById('zunt') || document.body;
      var bar = Zunt.el('div', 'zunt-menubar');
      bar.setAttribute('role', 'menubar');
      host.insertBefore(bar, host.firstChild);
      Zunt.menu = {id: id, bar: bar, popups: []};
    }
    var m = Zunt.menu;
    var index = m.popups.length;
    var wrap = Zunt.el('div', 'zunt-popup', m.bar);
    var button = Zunt.el('button', 'zunt-menu-title', wrap);
    button.type = 'button';
    button.setAttribute('aria-haspopup', 'true');
    button.setAttribute('aria-expanded', 'false');
    var key = Zunt.label(button, UTF8ToString(text));
    var list = Zunt.el('div', 'zunt-menu', wrap);
    list.setAttribute('role', 'menu');
    list.hidden = true;
    button.addEventListener('click', function() {
      if (Zunt.openPopup === index) Zunt.closeMenu(true); else Zunt.openMenu(index, false);
    });
    button.addEventListener('mouseenter', function() {
      if (Zunt.openPopup >= 0 && Zunt.openPopup !== index) Zunt.openMenu(index, false);
    });
    m.popups.push({button: button, list: list, items: [], key: key});
  },

  js_menu_item__deps: ['$Zunt'],
  js_menu_item: function(id, text, cmd, grayed) {
    if (!Zunt.menu || !Zunt.menu.popups.length) return;
    var p = Zunt.menu.popups[Zunt.menu.popups.length - 1];
    var el = Zunt.el('div', 'zunt-menu-item', p.list);
    el.setAttribute('role', 'menuitem');
    el.tabIndex = -1;
    el.dataset.command = cmd;
    var item = {el: el, cmd: cmd, grayed: grayed !== 0, key: Zunt.label(el, UTF8ToString(text))};
    el.addEventListener('click', function() { Zunt.choose(item); });
    p.items.push(item);
  },

  js_menu_separator__deps: ['$Zunt'],
  js_menu_separator: function(id) {
    if (!Zunt.menu || !Zunt.menu.popups.length) return;
    var p = Zunt.menu.popups[Zunt.menu.popups.length - 1];
    Zunt.el('div', 'zunt-menu-separator', p.list).setAttribute('role', 'separator');
  },

  js_post_command__deps: ['$Zunt'],
  js_post_command: function(id, cmd) {
    setTimeout(function() { Zunt.command(id, cmd); }, 0);
  },

  js_text_draw__deps: ['$Zunt'],
  js_text_draw: function(font, text, dest, cx, cy, x, y, left, top, right, bottom, crText, crBack) {
    var c = Zunt.context(UTF8ToString(font));
    if (!c) return -1;
    var s = UTF8ToString(text);
    var m = c.measureText(s);
    var ascent = Math.ceil(m.fontBoundingBoxAscent), descent = Math.ceil(m.fontBoundingBoxDescent);
    var w = Math.ceil(m.width), h = ascent + descent;
    if (w <= 0 || h <= 0) return 0;
    if (c.canvas.width < w || c.canvas.height < h) {
      c.canvas.width = Math.max(c.canvas.width, w);
      c.canvas.height = Math.max(c.canvas.height, h);
      c.font = UTF8ToString(font);
    }
    var css = function(argb) { return '#' + ('00000' + (argb & 0xFFFFFF).toString(16)).slice(-6); };
    c.fillStyle = css(crBack);
    c.fillRect(0, 0, w, h);
    c.fillStyle = css(crText);
    c.textBaseline = 'alphabetic';
    c.fillText(s, 0, ascent);
    var img = c.getImageData(0, 0, w, h).data;
    var out = HEAPU32, base = dest >> 2;
    for (var row = 0; row < h; ++row) {
      var ty = y + row;
      if (ty < top || ty >= bottom) continue;
      for (var col = 0; col < w; ++col) {
        var tx = x + col;
        if (tx < left || tx >= right) continue;
        var i = 4 * (row * w + col);
        out[base + ty * cx + tx] = (0xFF000000 | (img[i] << 16) | (img[i + 1] << 8) | img[i + 2]) >>> 0;
      }
    }
    return w;
  },

  js_text_width__deps: ['$Zunt'],
  js_text_width: function(font, text) {
    var c = Zunt.context(UTF8ToString(font));
    return c ? Math.round(c.measureText(UTF8ToString(text)).width) : -1;
  },

  js_font_height__deps: ['$Zunt'],
  js_font_height: function(font) {
    var c = Zunt.context(UTF8ToString(font));
    if (!c) return -1;
    var m = c.measureText('Mg');
    return Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent);
  },

  js_dialog_begin__deps: ['$Zunt'],
  js_dialog_begin: function(id, caption, cx, cy, font) {
    if (!Zunt.isPage()) return;
    var parts = Zunt.box(UTF8ToString(caption), cx, cy, UTF8ToString(font), function(ctl) {
      Module._zunt_dialog_command(id, ctl);
    });
    parts.layer.hidden = true;
    Zunt.dialogs[id] = parts;
  },

  js_dialog_static__deps: ['$Zunt'],
  js_dialog_static: function(id, ctl, text, x, y, cx, cy, oneLine) {
    var d = Zunt.dialogs[id];
    if (!d) return;
    var e = Zunt.el('div', 'zunt-static', d.body);
    e.style.cssText = 'left:' + x + 'px;top:' + y + 'px;width:' + cx + 'px;min-height:' + cy + 'px' +
                      (oneLine ? ';white-space:nowrap' : '');
    e.textContent = UTF8ToString(text).replace(/&(.)/g, '$1');
  },

  js_dialog_icon__deps: ['$Zunt'],
  js_dialog_icon: function(id, argb, w, h, x, y) {
    var d = Zunt.dialogs[id];
    if (!d) return;
    var c = Zunt.el('canvas', 'zunt-static', d.body);
    c.width = w; c.height = h;
    c.style.cssText = 'left:' + x + 'px;top:' + y + 'px;width:32px;height:32px';
    var img = new ImageData(w, h), src = argb >> 2;
    for (var i = 0; i < w * h; ++i) {
      var p = HEAPU32[src + i];
      img.data[4 * i] = (p >>> 16) & 255; img.data[4 * i + 1] = (p >>> 8) & 255;
      img.data[4 * i + 2] = p & 255; img.data[4 * i + 3] = (p >>> 24) & 255;
    }
    c.getContext('2d').putImageData(img, 0, 0);
  },

  js_dialog_button__deps: ['$Zunt'],
  js_dialog_button: function(id, ctl, text, x, y, cx, cy, isDefault) {
    var d = Zunt.dialogs[id];
    if (!d) return;
    var b = Zunt.el('button', isDefault ? 'zunt-default' : '', d.body);
    b.type = 'button';
    b.style.cssText = 'left:' + x + 'px;top:' + y + 'px;width:' + cx + 'px;height:' + cy + 'px';
    var key = Zunt.label(b, UTF8ToString(text));
    if (key) b.dataset.key = key;
    b.addEventListener('click', function() { Module._zunt_dialog_command(id, ctl); });
  },

  js_dialog_show__deps: ['$Zunt'],
  js_dialog_show: function(id) {
    var d = Zunt.dialogs[id];
    if (!d) return;
    d.layer.hidden = false;
    Zunt.focusBox(d.box);
  },

  js_dialog_close__deps: ['$Zunt'],
  js_dialog_close: function(id) {
    var d = Zunt.dialogs[id];
    if (!d) return;
    delete Zunt.dialogs[id];
    d.layer.remove();
    var w = Zunt.windows[Object.keys(Zunt.windows)[0]];
    if (w) w.canvas.focus({preventScroll: true});
  },

  js_message_box__deps: ['$Zunt'],
  js_message_box: function(text, caption, type) {
    if (!Zunt.isPage()) return 0;
    var sets = {0: [['OK', 1]], 1: [['OK', 1], ['Cancel', 2]], 3: [['&Yes', 6], ['&No', 7], ['Cancel', 2]],
                4: [['&Yes', 6], ['&No', 7]]};
    var buttons = sets[type & 15] || sets[0];
    var cancel = (type & 15) === 4 ? 7 : ((type & 15) === 0 ? 1 : 2);
    var parts;
    var answer = function(result) {
      parts.layer.remove();
      _js_end_modal(result);
      var w = Zunt.windows[Object.keys(Zunt.windows)[0]];
      if (w) w.canvas.focus({preventScroll: true});
    };
    parts = Zunt.box(UTF8ToString(caption), 0, 0, '', function(ctl) { answer(ctl === 2 ? cancel : ctl); });
    parts.body.classList.add('zunt-message');
    Zunt.el('p', '', parts.body).textContent = UTF8ToString(text);
    var row = Zunt.el('div', 'zunt-buttons', parts.body);
    buttons.forEach(function(b, i) {
      var e = Zunt.el('button', i === 0 ? 'zunt-default' : '', row);
      e.type = 'button';
      var key = Zunt.label(e, b[0]);
      if (key) e.dataset.key = key;
      e.addEventListener('click', function() { answer(b[1]); });
    });
    Zunt.focusBox(parts.box);
    return 1;
  },

  js_wait_modal__deps: ['$Zunt'],
  js_wait_modal: function() {
    return Asyncify.handleSleep(function(wakeUp) { Zunt.wake = wakeUp; });
  },

  js_end_modal__deps: ['$Zunt'],
  js_end_modal: function(result) {
    var wake = Zunt.wake;
    if (!wake) return;
    Zunt.wake = null;
    // Resumes once the call of the program that ended the box has returned,
    // before any other event reaches it.
    Promise.resolve().then(function() { wake(result); });
  },

  js_restore_file__deps: ['$Zunt', '$FS'],
  js_restore_file: function(path) {
    if (typeof localStorage === 'undefined') return;
    var p = UTF8ToString(path);
    var stored = localStorage.getItem('zunt:' + p);
    if (stored === null) return;
    var bytes = new Uint8Array(stored.length);
    for (var i = 0; i < stored.length; ++i) bytes[i] = stored.charCodeAt(i) & 255;
    FS.writeFile(p, bytes);
  },

  // One write of the whole file under one key: a store never holds part of
  // a file, whatever another tab does at the same time.
  js_persist_file__deps: ['$Zunt', '$FS'],
  js_persist_file: function(path) {
    if (typeof localStorage === 'undefined') return;
    var p = UTF8ToString(path);
    var bytes;
    try { bytes = FS.readFile(p); } catch (e) { bytes = null; }
    if (!bytes) { localStorage.removeItem('zunt:' + p); return; }
    var s = '';
    for (var i = 0; i < bytes.length; ++i) s += String.fromCharCode(bytes[i]);
    localStorage.setItem('zunt:' + p, s);
  },

  // The program's files are in memory on the page (the browser's storage
  // keeps the progress file, see js_persist_file) and the machine's own under
  // Node: a sync has nothing to wait for.
  fd_sync: function(fd) {
    return 0;
  },

  js_clipboard_text__deps: ['$Zunt'],
  js_clipboard_text: function(text) {
    if (Zunt.isPage() && navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
  },

  js_app_ended__deps: ['$Zunt'],
  js_app_ended: function() {
    if (!Zunt.isPage() || Zunt.leaving) return;
    Object.keys(Zunt.timers).forEach(function(k) { clearInterval(Zunt.timers[k]); });
    var host = document.getElementById('zunt') || document.body;
    host.textContent = '';
    var end = Zunt.el('div', 'zunt-ended', host);
    Zunt.el('p', '', end).textContent = 'Zunt has ended.';
    var again = Zunt.el('a', '', end);
    again.href = location.href.split('#')[0];
    again.textContent = 'Play again';
    document.dispatchEvent(new Event('zunt-ended'));
  },
});
