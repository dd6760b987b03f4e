'use strict';
// What both pages share: the token from the address's fragment (it never reaches a server),
// the API with the token as a bearer header, and the live updates over a WebSocket that
// reconnects by itself after a drop (Wi-Fi lost, laptop asleep, service switched off).
const sortilo = (() => {
  const token = decodeURIComponent(location.hash.replace(/^#/, ''));
  const statusBox = document.getElementById('connection');

  function showConnection(text, kind) {
    statusBox.textContent = text;
    statusBox.className = 'connection ' + kind;
  }

  async function post(path, body) {
    const response = await fetch(path, {
      method: 'POST',
      headers: {'Authorization': 'Bearer ' + token, 'Content-Type': 'application/json'},
      body: JSON.stringify(body || {}),
      cache: 'no-store',
      credentials: 'omit',
    });
    if (response.status === 401) return {ok: false, message: '链接无效或已过期，请重新扫码。'};
    if (response.status === 403) return {ok: false, message: '此链接只能查看，不能操作。'};
    if (response.status === 429) return {ok: false, message: '失败次数过多，请一分钟后再试。'};
    try {
      return await response.json();
    } catch (e) {
      return {ok: false, message: '操作失败（' + response.status + '）'};
    }
  }

  function connect(onState) {
    let retryMs = 500;
    let socket = null;
    let pending = null;
    const open = () => {
      pending = null;
      if (!token) {
        showConnection('链接缺少密钥，请重新扫码。', 'down');
        return;
      }
      const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
      socket = new WebSocket(scheme + location.host + '/api/live');
      socket.onopen = () => socket.send(token);
      socket.onmessage = (event) => {
        retryMs = 500;
        showConnection('已连接', 'up');
        onState(JSON.parse(event.data));
      };
      socket.onclose = (event) => {
        socket = null;
        if (event.code === 4401) {
          showConnection('链接无效或已过期，请重新扫码。', 'down');
        } else {
          showConnection('连接中断，正在重连…', 'down');
        }
        retry();
      };
    };
    const retry = () => {
      if (pending) return;
      pending = setTimeout(open, retryMs);
      retryMs = Math.min(retryMs * 2, 5000);
    };
    const now = () => {
      if (socket) return;
      if (pending) clearTimeout(pending);
      retryMs = 500;
      open();
    };
    window.addEventListener('online', now);
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) now();
    });
    open();
  }

  function fill(list, items, make) {
    list.replaceChildren(...items.map(make));
  }

  function item(tag, text, className) {
    const element = document.createElement(tag);
    element.textContent = text;
    if (className) element.className = className;
    return element;
  }

  function placesLeft(level) {
    return Math.max(0, level.quota - level.drawn);
  }

  return {post, connect, fill, item, placesLeft};
})();
